/*
 * Keeps editable text, a caret as a byte offset, and an optional marked range for text still being
 * composed. The range getters tell an input where typing or backspace applies. replace commits an
 * edit and drops the mark; replaceMarked marks the new text. Both clamp the range to the text
 * first and put the caret after the replacement.
 */
#include "tarvik/platform/TextBuffer.h"

#include <algorithm>

#include "platform/GraphemeClusters.h"

namespace tarvik::platform {
namespace {

// Pulls a range inside text of `size` bytes: with size 5, {7, 3} becomes {5, 0} and {2, 10}
// becomes {2, 3}. The location is clamped first, so the subtraction cannot underflow.
TextRange clamp(TextRange range, std::size_t size) {
  range.location = std::min(range.location, size);
  range.length = std::min(range.length, size - range.location);
  return range;
}

}  // namespace

void TextBuffer::assign(std::string text) {
  // The same text keeps the caret and the mark as they are; new text puts the caret at its end.
  if (text == text_) return;
  text_ = std::move(text);
  caret_ = text_.size();
  marked_.reset();
}

TextRange TextBuffer::insertionRange() const {
  return marked_ ? *marked_ : TextRange{caret_, 0};
}

TextRange TextBuffer::deletionRange() const {
  if (marked_) return *marked_;
  if (caret_ == 0) return {0, 0};
  const std::size_t start = previousCharacterStart(text_, caret_);
  return {start, caret_ - start};
}

void TextBuffer::replace(TextRange range, const std::string& replacement) {
  range = clamp(range, text_.size());
  text_.replace(range.location, range.length, replacement);
  caret_ = range.location + replacement.size();
  marked_.reset();
}

void TextBuffer::replaceMarked(TextRange range, const std::string& replacement) {
  range = clamp(range, text_.size());
  text_.replace(range.location, range.length, replacement);
  caret_ = range.location + replacement.size();
  // The new text becomes the mark, so the next marked edit replaces it: "ka" at {3, 0} gives mark
  // {3, 2} and caret 5.
  marked_ = TextRange{range.location, replacement.size()};
}

void TextBuffer::moveCaret(std::size_t position) {
  caret_ = characterStartAtOrBefore(text_, position);
}

}  // namespace tarvik::platform
