/*
 * Gives a text view its attributed text, link taps and delegate hooks. setAttributedText keeps the
 * plain text in step with the attributed one. The hooks forward to the weak delegate and let every
 * change through when none is set. Unlike the field's hooks, they send no control actions.
 */
#include "tarvik/platform/TextView.h"

#include "tarvik/platform/Application.h"
#include "tarvik/platform/Quoted.h"

namespace tarvik::platform {

void TextView::setAttributedText(std::optional<AttributedString> text) {
  attributedText_ = std::move(text);
  // The plain text becomes the attributed string's characters, or none when the attributed text is
  // cleared.
  setText(attributedText_ ? std::optional<std::string>(attributedText_->string) : std::nullopt);
}

// A tap opens the URL only when the view is selectable and interactive and its attributed text
// carries exactly that link. Even then, the delegate may refuse. The range offered is the whole
// string, since the link is one attribute of the whole text.
bool TextView::tapLink(const std::string& url) {
  if (!isSelectable || !userInteractionEnabled) return false;
  if (!attributedText_ || attributedText_->attributes.link != url) return false;
  auto keep = shared_from_this();
  const TextRange whole{0, attributedText_->string.size()};
  if (auto listener = delegate.lock();
      listener && !listener->textViewShouldInteractWithURL(*this, url, whole)) {
    return false;
  }
  Application::shared().open(url);
  return true;
}

bool TextView::delegateShouldBegin() {
  auto listener = delegate.lock();
  return listener ? listener->textViewShouldBeginEditing(*this) : true;
}

void TextView::delegateDidBegin() {
  if (auto listener = delegate.lock()) listener->textViewDidBeginEditing(*this);
}

bool TextView::delegateShouldChange(TextRange range, const std::string& replacement) {
  auto listener = delegate.lock();
  return listener ? listener->textViewShouldChangeText(*this, range, replacement) : true;
}

void TextView::delegateDidChange() {
  if (auto listener = delegate.lock()) listener->textViewDidChange(*this);
}

bool TextView::delegateShouldEnd() {
  auto listener = delegate.lock();
  return listener ? listener->textViewShouldEndEditing(*this) : true;
}

void TextView::delegateDidEnd() {
  if (auto listener = delegate.lock()) listener->textViewDidEndEditing(*this);
}

std::string TextView::describeState() const {
  std::string out = quoted(text());
  if (attributedText_ && attributedText_->attributes.link)
    out += " link=" + *attributedText_->attributes.link;
  if (isEditing()) out += " editing";
  return out;
}

}  // namespace tarvik::platform
