/*
 * Drivers that act as a person would on the headless toolkit. The touch drivers first ask canTouch
 * whether the view can be reached: no hidden, nearly transparent or non-interactive level up to
 * the root, not a disabled control, not under a progress overlay. They then call the view's own
 * methods and, for tables and collections, the delegate as a real selection would. Text drivers
 * focus the input, type one code point at a time and stop once editing ends. Several hold a
 * shared_ptr to the view during the call, so a delegate callback that removes it from its tree
 * cannot destroy it mid-call. Other drivers post keyboard notifications, hand media to pickers,
 * rotate the screen and run the main queue.
 */
#include "tarvik/drivers/Drivers.h"

#include <utility>

#include "tarvik/platform/MainQueue.h"
#include "tarvik/platform/NotificationCenter.h"
#include "tarvik/platform/ProgressOverlay.h"

namespace tarvik::drivers {

using namespace tarvik::platform;

namespace {

// The text cut into characters as a keyboard sends them: one code point at a time.
std::vector<std::string> keystrokes(const std::string& text) {
  std::vector<std::string> keys;
  for (std::size_t i = 0; i < text.size();) {
    std::size_t length = 1;
    const auto lead = static_cast<unsigned char>(text[i]);
    // The lead byte gives the UTF-8 sequence length: "é" is 0xC3 0xA9, and 0xC3 ≥ 0xC0 gives one
    // key of 2 bytes. ASCII and stray continuation bytes count as 1; substr stops at the text's
    // end if a sequence is cut short.
    if (lead >= 0xF0) {
      length = 4;
    } else if (lead >= 0xE0) {
      length = 3;
    } else if (lead >= 0xC0) {
      length = 2;
    }
    keys.push_back(text.substr(i, length));
    i += length;
  }
  return keys;
}

// An input that is already editing counts as focused without the touch check; otherwise the view
// must be touchable and accept first responder.
bool focusInput(View& view, TextInput& input) {
  if (input.isEditing()) return true;
  return canTouch(view) && view.becomeFirstResponder();
}

bool typeInto(View& view, TextInput& input, const std::string& text) {
  // The view must already be owned by a shared_ptr, since shared_from_this needs one; the hold
  // outlives every delegate callback that insertText triggers.
  auto keep = view.shared_from_this();
  if (!focusInput(view, input)) return false;
  for (const auto& key : keystrokes(text)) {
    if (!input.isEditing()) return false;  // a delegate ended editing while typing
    input.insertText(key);
  }
  return true;
}

bool typeAndEnd(View& view, TextInput& input, const std::string& text) {
  auto keep = view.shared_from_this();
  if (!typeInto(view, input, text)) return false;
  // Ends editing without force, so a delegate that would rather keep editing makes this return
  // false.
  return view.resignFirstResponder(false);
}

bool deleteFrom(View& view, TextInput& input, int count) {
  auto keep = view.shared_from_this();
  if (!focusInput(view, input)) return false;
  // Deletes count characters one by one after focusing; a count of zero or less only focuses.
  for (int i = 0; i < count; ++i) input.deleteBackward();
  return true;
}

// An orientation that is neither portrait nor landscape matches neither helper, so rotate() keeps
// the bounds' shape for it.
bool isPortrait(DeviceOrientation orientation) {
  return orientation == DeviceOrientation::portrait || orientation == DeviceOrientation::portraitUpsideDown;
}

bool isLandscape(DeviceOrientation orientation) {
  return orientation == DeviceOrientation::landscapeLeft || orientation == DeviceOrientation::landscapeRight;
}

}  // namespace

bool canTouch(const View& view) {
  // Walks from the view up to the root; any level hidden, at alpha 0.01 or below, or with
  // interaction off blocks the touch.
  for (std::shared_ptr<const View> level = view.shared_from_this(); level; level = level->superview()) {
    if (level->hidden || level->alpha <= 0.01 || !level->userInteractionEnabled) return false;
  }
  // Only the view itself is checked for being a disabled control, not its ancestors.
  if (auto control = dynamic_cast<const Control*>(&view); control && !control->isEnabled()) return false;
  return !ProgressOverlay::covers(view);
}

bool tap(View& view) {
  if (!canTouch(view)) return false;
  view.handleTap();
  return true;
}

bool touch(View& view) {
  if (!canTouch(view)) return false;
  view.touchesBegan();
  return true;
}

bool focus(TextField& field) {
  return focusInput(field, field);
}
bool focus(TextView& view) {
  return focusInput(view, view);
}
bool typeCharacters(TextField& field, const std::string& text) {
  return typeInto(field, field, text);
}
bool typeCharacters(TextView& view, const std::string& text) {
  return typeInto(view, view, text);
}
bool type(TextField& field, const std::string& text) {
  return typeAndEnd(field, field, text);
}
bool type(TextView& view, const std::string& text) {
  return typeAndEnd(view, view, text);
}
bool deleteBackward(TextField& field, int count) {
  return deleteFrom(field, field, count);
}
bool deleteBackward(TextView& view, int count) {
  return deleteFrom(view, view, count);
}
bool endEditing(TextField& field) {
  return field.resignFirstResponder(false);
}
bool endEditing(TextView& view) {
  return view.resignFirstResponder(false);
}
bool pressReturn(TextField& field) {
  return field.pressReturn();
}

bool compose(TextField& field, const std::string& markedText) {
  auto keep = field.shared_from_this();
  return focusInput(field, field) && field.setMarkedText(markedText);
}

bool compose(TextView& view, const std::string& markedText) {
  auto keep = view.shared_from_this();
  return focusInput(view, view) && view.setMarkedText(markedText);
}

void commitComposition(TextField& field) {
  field.unmarkText();
}

void commitComposition(TextView& view) {
  view.unmarkText();
}

bool placeCaret(TextField& field, std::size_t position) {
  auto keep = field.shared_from_this();
  if (!focusInput(field, field)) return false;
  field.moveCaret(position);
  return true;
}

bool placeCaret(TextView& view, std::size_t position) {
  auto keep = view.shared_from_this();
  if (!focusInput(view, view)) return false;
  view.moveCaret(position);
  return true;
}

bool selectRow(TableView& table, IndexPath indexPath) {
  auto keep = table.shared_from_this();
  table.layoutIfNeeded();
  // Layout runs before the checks; a table with allowsSelection off rejects the tap as a person's
  // tap would be.
  if (!canTouch(table) || !table.allowsSelection) return false;
  // Rows must lie in [0, numberOfRows): with 3 rows, row 3 or -1 returns false and nothing is
  // selected.
  if (indexPath.row < 0 || indexPath.row >= table.numberOfRows(indexPath.section)) return false;
  table.selectRow(indexPath);
  // The delegate hears of the selection after the table has recorded it, so it reads the row as
  // selected.
  if (auto delegate = table.delegate()) delegate->didSelectRowAt(table, indexPath);
  return true;
}

bool selectItem(CollectionView& collection, IndexPath indexPath) {
  auto keep = collection.shared_from_this();
  collection.layoutIfNeeded();
  if (!canTouch(collection)) return false;
  if (indexPath.item() < 0 || indexPath.item() >= collection.numberOfItems(indexPath.section)) return false;
  collection.selectItem(indexPath, false);
  if (auto delegate = collection.delegate()) delegate->didSelectItemAt(collection, indexPath);
  return true;
}

bool toggle(Switch& control) {
  if (!canTouch(control)) return false;
  auto keep = control.shared_from_this();
  // The value flips, animated, before the value-changed actions run, so targets read the new
  // state.
  control.setOn(!control.isOn(), true);
  control.sendActions(ControlEvent::valueChanged);
  return true;
}

bool drag(ScrollView& view, double dy) {
  if (!canTouch(view)) return false;
  // Only vertical drags are sent; a scrolling view takes the drag itself and returns its own
  // result.
  if (view.isScrollEnabled) return view.drag(Point{0, dy});
  // A view that does not scroll leaves the drag to the scroll view it lies in, as a finger's pan does.
  for (auto above = view.superview(); above; above = above->superview()) {
    auto outer = std::dynamic_pointer_cast<ScrollView>(above);
    if (outer && outer->isScrollEnabled) return outer->drag(Point{0, dy});
  }
  return false;
}

bool tapLink(TextView& view, const std::string& url) {
  if (!canTouch(view)) return false;
  return view.tapLink(url);
}

std::shared_ptr<AlertController> presentedAlert(ViewController& from) {
  return std::dynamic_pointer_cast<AlertController>(from.topmostPresented());
}

bool tapAlertAction(ViewController& from, const std::string& title) {
  auto alert = presentedAlert(from);
  return alert && alert->tapAction(title);
}

void showKeyboard(double height, bool withFrames) {
  const Rect screen = Screen::main().bounds;
  KeyboardNotification notification{KeyboardEvent::willShow, std::nullopt, std::nullopt, 0.25};
  if (withFrames) {
    // With a 390×844 screen and height 300, the keyboard slides from (0, 844) to (0, 544), both
    // frames 390×300; without frames both stay empty. The duration is always 0.25.
    notification.frameBegin = Rect(0, screen.height(), screen.width(), height);
    notification.frameEnd = Rect(0, screen.height() - height, screen.width(), height);
  }
  NotificationCenter::defaultCenter().post(notification);
}

void showKeyboard(Rect frameBegin, Rect frameEnd) {
  NotificationCenter::defaultCenter().post(
      KeyboardNotification{KeyboardEvent::willShow, frameBegin, frameEnd, 0.25});
}

void hideKeyboard() {
  NotificationCenter::defaultCenter().post(
      KeyboardNotification{KeyboardEvent::willHide, std::nullopt, std::nullopt, 0.25});
}

bool deliverScriptMessage(WebView& webView, const std::string& name, const nlohmann::json& body) {
  return webView.deliverScriptMessage(name, body);
}

bool deliverScriptMessage(WebView& webView, const std::string& name, const nlohmann::json& body,
                          std::uint64_t fromLoad) {
  return webView.deliverScriptMessage(name, body, std::optional<std::uint64_t>(fromLoad));
}

PolicyDecision activateLink(WebView& webView, const std::string& url, bool opensNewWindow) {
  return webView.activateLink(url, opensNewWindow);
}

PolicyDecision navigatePage(WebView& webView, const std::string& url, bool opensNewWindow) {
  return webView.navigateByItself(url, opensNewWindow);
}

bool pickImageFile(ImagePickerController& picker, const std::filesystem::path& file,
                   const std::optional<std::string>& referenceURL) {
  // An unreadable file returns false and the picker is not called.
  auto image = Image::fromFile(file);
  if (!image) return false;
  picker.pick(PickedMediaInfo{kUTTypeImage, referenceURL, image, std::nullopt});
  return true;
}

bool pickImageData(ImagePickerController& picker, std::string bytes,
                   const std::optional<std::string>& referenceURL) {
  picker.pick(PickedMediaInfo{kUTTypeImage, referenceURL, Image::fromData(std::move(bytes)), std::nullopt});
  return true;
}

bool pickVideo(ImagePickerController& picker, const std::filesystem::path& movieFile) {
  picker.pick(PickedMediaInfo{kUTTypeMovie, std::nullopt, nullptr, movieFile});
  return true;
}

void pickDocument(DocumentPickerViewController& picker, const std::string& url) {
  picker.pick(url);
}

void finishMail(MailComposeViewController& composer, MailComposeResult result) {
  composer.finish(result);
}

void rotate(ViewController& root, DeviceOrientation orientation) {
  auto& device = Device::current();
  // A reference to the shared screen bounds: the swap below changes what every later reader of
  // Screen::main() sees.
  auto& bounds = Screen::main().bounds;
  const bool wide = bounds.width() > bounds.height();
  // The bounds are swapped only when their shape disagrees with the orientation: 390×844 turned to
  // landscapeLeft becomes 844×390, while a second landscape turn leaves it as is.
  if ((isPortrait(orientation) && wide) || (isLandscape(orientation) && !wide)) {
    bounds = Rect(0, 0, bounds.height(), bounds.width());
  }
  device.orientation = orientation;
  auto keep = root.shared_from_this();
  // The controller hears of the new size before its view is resized; a view not yet loaded stays
  // unloaded.
  root.viewWillTransition(bounds.size);
  if (root.isViewLoaded()) root.view()->setFrame(bounds);
}

void memoryWarning(ViewController& controller) {
  controller.didReceiveMemoryWarning();
}

std::size_t runUntilIdle() {
  return MainQueue::main().runUntilIdle();
}
void advance(double seconds) {
  MainQueue::main().advance(seconds);
}
bool waitUntil(const std::function<bool()>& predicate, double timeoutSeconds) {
  return MainQueue::main().waitUntil(predicate, timeoutSeconds);
}

// Returns the first button in findAll's order whose current title matches exactly, or nullptr when
// none does.
std::shared_ptr<Button> findButton(View& root, const std::string& title) {
  for (const auto& button : findAll<Button>(root)) {
    if (button->currentTitle() == title) return button;
  }
  return nullptr;
}

// Same search for a label by its whole text; attributed text is not compared here.
std::shared_ptr<Label> findLabel(View& root, const std::string& text) {
  for (const auto& label : findAll<Label>(root)) {
    if (label->text() == text) return label;
  }
  return nullptr;
}

}  // namespace tarvik::drivers
