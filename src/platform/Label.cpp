/*
 * Keeps a label's plain and attributed text in step, and describes the label by its quoted text
 * plus any underline.
 */
#include "tarvik/platform/Label.h"

#include "tarvik/platform/Quoted.h"

namespace tarvik::platform {

void Label::setText(std::optional<std::string> text) {
  text_ = std::move(text);
  // Plain text drops any attributed text, so an old underline is no longer reported.
  attributedText_.reset();
}

void Label::setAttributedText(std::optional<AttributedString> text) {
  attributedText_ = std::move(text);
  // The attributed string is mirrored into the plain text, and clearing it clears both.
  text_ = attributedText_ ? std::optional<std::string>(attributedText_->string) : std::nullopt;
}

std::string Label::describeState() const {
  std::string out = quoted(text_);
  if (attributedText_ && attributedText_->attributes.underlineStyle != UnderlineStyle::none)
    out += " underlined";
  return out;
}

}  // namespace tarvik::platform
