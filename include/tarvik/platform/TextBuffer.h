#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace tarvik::platform {

// A range of a text, in bytes of its UTF-8 form, always on character boundaries.
struct TextRange {
  std::size_t location = 0;
  std::size_t length = 0;
  friend bool operator==(const TextRange&, const TextRange&) = default;
};

// The text of an input with its caret and the range being composed by an input method (marked text).
// Writing the text it already holds keeps the caret and the composition: a cell that writes its stored
// copy back into the field while the person types must not move the caret or break a composition.
class TextBuffer {
 public:
  [[nodiscard]] const std::string& text() const { return text_; }
  [[nodiscard]] std::size_t caret() const { return caret_; }
  [[nodiscard]] const std::optional<TextRange>& markedRange() const { return marked_; }

  // A write from code: a different text moves the caret to its end and ends any composition.
  void assign(std::string text);
  // Where typing goes now: the composition when there is one, else the caret.
  [[nodiscard]] TextRange insertionRange() const;
  // What a backspace removes: the composition when there is one, else the character a person sees before
  // the caret (a grapheme cluster: a letter with its combining marks, a flag, a joined emoji), whole;
  // empty at the start.
  [[nodiscard]] TextRange deletionRange() const;
  // Applies a typed edit: the caret ends after the replacement and any composition ends.
  void replace(TextRange range, const std::string& replacement);
  // Applies an input method's provisional text: it stays marked, the caret after it.
  void replaceMarked(TextRange range, const std::string& replacement);
  void unmark() { marked_.reset(); }
  // Places the caret at `position`, or at the start of the character that holds it.
  void moveCaret(std::size_t position);

 private:
  std::string text_;
  std::size_t caret_ = 0;
  std::optional<TextRange> marked_;
};

}  // namespace tarvik::platform
