#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tarvik/platform/AlertController.h"
#include "tarvik/platform/Button.h"
#include "tarvik/platform/CollectionView.h"
#include "tarvik/platform/Device.h"
#include "tarvik/platform/DocumentPicker.h"
#include "tarvik/platform/ImagePickerController.h"
#include "tarvik/platform/IndexPath.h"
#include "tarvik/platform/Label.h"
#include "tarvik/platform/MailComposeViewController.h"
#include "tarvik/platform/ScrollView.h"
#include "tarvik/platform/Switch.h"
#include "tarvik/platform/TableView.h"
#include "tarvik/platform/TextField.h"
#include "tarvik/platform/TextView.h"
#include "tarvik/platform/View.h"
#include "tarvik/platform/ViewController.h"
#include "tarvik/platform/WebView.h"

// Drivers that act on the headless UI as a person would. Each returns whether the person could do it:
// a hidden, transparent, disabled or non-interactive view, or one under a progress overlay, takes no
// touch.
namespace tarvik::drivers {

// Whether a person could touch the view now.
[[nodiscard]] bool canTouch(const platform::View& view);
// A tap: a button's touch-up-inside actions, a view's tap recognisers.
bool tap(platform::View& view);
// A touch that starts on the view and travels up the responder chain.
bool touch(platform::View& view);

// Typing. focus() puts the caret into the input (the platform's begin-editing calls); typeCharacters()
// types one character at a time (each: should-change, the edit, did-change) and focuses first when
// needed; type() does both and then ends editing; endEditing() leaves the input as a tap elsewhere does.
bool focus(platform::TextField& field);
bool focus(platform::TextView& view);
bool typeCharacters(platform::TextField& field, const std::string& text);
bool typeCharacters(platform::TextView& view, const std::string& text);
bool type(platform::TextField& field, const std::string& text);
bool type(platform::TextView& view, const std::string& text);
bool deleteBackward(platform::TextField& field, int count = 1);
bool deleteBackward(platform::TextView& view, int count = 1);
bool endEditing(platform::TextField& field);
bool endEditing(platform::TextView& view);
bool pressReturn(platform::TextField& field);
// An input method's composition: provisional text that stays marked until committed.
bool compose(platform::TextField& field, const std::string& markedText);
bool compose(platform::TextView& view, const std::string& markedText);
void commitComposition(platform::TextField& field);
void commitComposition(platform::TextView& view);
// A tap inside the text that puts the caret at that byte offset (focusing the input first).
bool placeCaret(platform::TextField& field, std::size_t position);
bool placeCaret(platform::TextView& view, std::size_t position);

// A tap on the row: the table selects it and tells its delegate. The table is laid out first.
bool selectRow(platform::TableView& table, platform::IndexPath indexPath);
// A tap on an item: the collection selects it and tells its delegate. The collection is laid out first.
bool selectItem(platform::CollectionView& collection, platform::IndexPath indexPath);
// A flick of the switch: it changes and sends its value-changed actions.
bool toggle(platform::Switch& control);
// A person's drag of a scroll view by `dy` points; one whose scrolling is off passes it to the nearest
// scroll view around it that scrolls.
bool drag(platform::ScrollView& view, double dy);
// A tap on a link of a (non-editable) text view.
bool tapLink(platform::TextView& view, const std::string& url);

// The alert (or action sheet) on top of the controllers presented from `from`'s root, if any.
[[nodiscard]] std::shared_ptr<platform::AlertController> presentedAlert(platform::ViewController& from);
// Taps the action titled `title` of that alert.
bool tapAlertAction(platform::ViewController& from, const std::string& title);

// The keyboard comes up `height` points high (begin and end frames at the bottom of the screen; without
// `withFrames` the notification carries none) or goes away.
void showKeyboard(double height, bool withFrames = true);
// The keyboard comes up from `frameBegin` to `frameEnd` (a keyboard sliding in from below the screen, or
// changing its size).
void showKeyboard(platform::Rect frameBegin, platform::Rect frameEnd);
void hideKeyboard();

// The page in a web view posts `body` to the handler `name`; false when no handler takes it. With
// `fromLoad`, the message comes late from the page of that earlier load.
bool deliverScriptMessage(platform::WebView& webView, const std::string& name, const nlohmann::json& body);
bool deliverScriptMessage(platform::WebView& webView, const std::string& name, const nlohmann::json& body,
                          std::uint64_t fromLoad);
// A person activates a link of the page, in its own frame or asking for a new window.
platform::PolicyDecision activateLink(platform::WebView& webView, const std::string& url,
                                      bool opensNewWindow);
// The page navigates by itself (a refresh or a script), in its own frame or to a new window.
platform::PolicyDecision navigatePage(platform::WebView& webView, const std::string& url,
                                      bool opensNewWindow);

// Pickers handing back what the person chose: a photo (read from a file, or made from bytes) with its
// library reference, a movie file, a document.
bool pickImageFile(platform::ImagePickerController& picker, const std::filesystem::path& file,
                   const std::optional<std::string>& referenceURL);
bool pickImageData(platform::ImagePickerController& picker, std::string bytes,
                   const std::optional<std::string>& referenceURL);
bool pickVideo(platform::ImagePickerController& picker, const std::filesystem::path& movieFile);
void pickDocument(platform::DocumentPickerViewController& picker, const std::string& url);
// The person sends, saves or cancels the mail.
void finishMail(platform::MailComposeViewController& composer, platform::MailComposeResult result);

// Turns the device: sets the orientation, swaps the screen's sides when it goes between portrait and
// landscape, and tells the controller (which tells its children) of its new size.
void rotate(platform::ViewController& root, platform::DeviceOrientation orientation);
void memoryWarning(platform::ViewController& controller);

// The main queue.
std::size_t runUntilIdle();
void advance(double seconds);
bool waitUntil(const std::function<bool()>& predicate, double timeoutSeconds);

// Finding views in a tree, depth first, visible or not.
template <class T>
[[nodiscard]] std::vector<std::shared_ptr<T>> findAll(platform::View& root) {
  std::vector<std::shared_ptr<T>> found;
  if (auto self = std::dynamic_pointer_cast<T>(root.shared_from_this())) found.push_back(self);
  for (const auto& child : root.subviews()) {
    auto below = findAll<T>(*child);
    found.insert(found.end(), below.begin(), below.end());
  }
  return found;
}
[[nodiscard]] std::shared_ptr<platform::Button> findButton(platform::View& root, const std::string& title);
[[nodiscard]] std::shared_ptr<platform::Label> findLabel(platform::View& root, const std::string& text);

}  // namespace tarvik::drivers
