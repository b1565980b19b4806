/*
 * Runs the editing life of a text input over a TextBuffer. beginEditing, edit and finishEditing
 * each ask the view's delegate hooks first and announce the outcome afterwards, and keyboard show
 * and hide notifications are posted around a session. A flag shared across the file lets one input
 * take focus from another without a hide notification between them. Each entry point holds a
 * strong reference to its view, since a delegate callback may drop the last one.
 */
#include "tarvik/platform/TextInput.h"

#include "tarvik/platform/NotificationCenter.h"

namespace tarvik::platform {
namespace {

// Set while one input takes the focus from another: the keyboard stays up between the two.
bool focusMovesToAnotherInput = false;

}  // namespace

bool TextInput::beginEditing() {
  if (editing_) return true;
  // beginning_ turns away a call made from inside delegateShouldBegin or from the resign below.
  if (beginning_ || !acceptsEditing()) return false;
  auto keep = inputView().shared_from_this();
  beginning_ = true;
  bool began = delegateShouldBegin();
  if (began) {
    auto current = inputView().rootView()->findFirstResponder();
    if (current && current.get() != &inputView()) {
      focusMovesToAnotherInput = true;
      // The current responder is asked without force, so its delegate may refuse; then this input
      // does not begin. If that resign ends the other input's editing, its finishEditing sees the
      // flag and posts no hide.
      began = current->resignFirstResponder(false);
      focusMovesToAnotherInput = false;
    }
  }
  beginning_ = false;
  if (!began) return false;
  // Set before delegateDidBegin, so an edit made from that callback passes edit's check.
  editing_ = true;
  delegateDidBegin();
  NotificationCenter::defaultCenter().postKeyboardWillShowForInput();
  return true;
}

bool TextInput::edit(TextRange range, const std::string& replacement, bool marked) {
  if (!editing_) return false;
  auto keep = inputView().shared_from_this();
  if (!delegateShouldChange(range, replacement)) return false;
  if (marked) {
    buffer_.replaceMarked(range, replacement);
  } else {
    buffer_.replace(range, replacement);
  }
  delegateDidChange();
  return true;
}

bool TextInput::insertText(const std::string& text) {
  return edit(buffer_.insertionRange(), text, false);
}

bool TextInput::deleteBackward() {
  const auto range = buffer_.deletionRange();
  // A caret at 0 with no mark gives an empty range: nothing is deleted and no delegate is asked.
  if (range.length == 0) return false;
  return edit(range, std::string(), false);
}

// Replaces the current mark, or inserts at the caret, and marks the new text.
bool TextInput::setMarkedText(const std::string& text) {
  return edit(buffer_.insertionRange(), text, true);
}

bool TextInput::finishEditing(bool force) {
  if (!editing_) return true;
  if (ending_) return true;  // asked again from inside should-end: the end under way goes on
  auto keep = inputView().shared_from_this();
  ending_ = true;
  // force skips the delegate's veto.
  const bool ends = force || delegateShouldEnd();
  if (!ends) {
    ending_ = false;
    return false;
  }
  // Cleared before delegateDidEnd, so a call back into finishEditing from there returns at the
  // first check.
  editing_ = false;
  buffer_.unmark();
  delegateDidEnd();
  ending_ = false;
  if (!focusMovesToAnotherInput) NotificationCenter::defaultCenter().postKeyboardWillHideForInput();
  return true;
}

}  // namespace tarvik::platform
