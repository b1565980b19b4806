/*
 * Connects a text field's editing steps to its weak delegate and to its control actions. Each
 * should-hook asks the delegate, and answers true when none is set. Each did-hook tells the
 * delegate first and then sends the matching control event. describeState builds a short text of
 * the field's state: the quoted text, then its flags.
 */
#include "tarvik/platform/TextField.h"

#include "tarvik/platform/Quoted.h"

namespace tarvik::platform {

bool TextField::pressReturn() {
  if (!isEditing()) return false;
  // Held so the field outlives a delegate that releases it from textFieldShouldReturn. A field
  // that is not editing answers false without asking.
  auto keep = shared_from_this();
  auto listener = delegate.lock();
  return listener ? listener->textFieldShouldReturn(*this) : true;
}

bool TextField::delegateShouldBegin() {
  auto listener = delegate.lock();
  return listener ? listener->textFieldShouldBeginEditing(*this) : true;
}

void TextField::delegateDidBegin() {
  if (auto listener = delegate.lock()) listener->textFieldDidBeginEditing(*this);
  sendActions(ControlEvent::editingDidBegin);
}

bool TextField::delegateShouldChange(TextRange range, const std::string& replacement) {
  auto listener = delegate.lock();
  return listener ? listener->textFieldShouldChangeCharacters(*this, range, replacement) : true;
}

void TextField::delegateDidChange() {
  sendActions(ControlEvent::editingChanged);
}

bool TextField::delegateShouldEnd() {
  auto listener = delegate.lock();
  return listener ? listener->textFieldShouldEndEditing(*this) : true;
}

void TextField::delegateDidEnd() {
  if (auto listener = delegate.lock()) listener->textFieldDidEndEditing(*this);
  sendActions(ControlEvent::editingDidEnd);
}

std::string TextField::describeState() const {
  std::string out = quoted(text());
  // The placeholder is listed only while the text is empty and a placeholder is set.
  if (text().empty() && placeholder) out += " placeholder=" + quoted(placeholder);
  if (isEditing()) out += " editing";
  if (!isEnabled()) out += " disabled";
  return out;
}

}  // namespace tarvik::platform
