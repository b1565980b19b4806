#pragma once

#include <optional>
#include <string>

#include "tarvik/platform/TextBuffer.h"
#include "tarvik/platform/View.h"

namespace tarvik::platform {

// The editing flow shared by text fields and text views, in the platform's order:
//   begin:  should-begin, (the previous first responder resigns), did-begin;
//   typing: should-change (with the range and the replacement), the edit, did-change;
//   end:    should-end (skipped when forced), did-end.
// A delegate may re-enter (ask the input to resign from should-end, write the text from should-change):
// a begin or end already under way is not started again, and writing the same text keeps the caret and
// the composition.
class TextInput {
 public:
  virtual ~TextInput() = default;

  [[nodiscard]] const std::string& text() const { return buffer_.text(); }
  // A write from code; none empties the input.
  void setText(const std::optional<std::string>& text) { buffer_.assign(text.value_or(std::string())); }
  [[nodiscard]] const TextBuffer& buffer() const { return buffer_; }
  [[nodiscard]] bool isEditing() const { return editing_; }

  // A person's actions.
  bool beginEditing();
  bool insertText(const std::string& text);
  bool deleteBackward();
  bool setMarkedText(const std::string& text);
  void unmarkText() { buffer_.unmark(); }
  // A tap inside the text: the caret goes to that byte offset (moved back onto a character boundary).
  void moveCaret(std::size_t position) { buffer_.moveCaret(position); }
  bool finishEditing(bool force);

 protected:
  [[nodiscard]] virtual View& inputView() = 0;
  [[nodiscard]] virtual bool acceptsEditing() const = 0;
  virtual bool delegateShouldBegin() = 0;
  virtual void delegateDidBegin() = 0;
  virtual bool delegateShouldChange(TextRange range, const std::string& replacement) = 0;
  virtual void delegateDidChange() = 0;
  virtual bool delegateShouldEnd() = 0;
  virtual void delegateDidEnd() = 0;

 private:
  bool edit(TextRange range, const std::string& replacement, bool marked);

  TextBuffer buffer_;
  bool editing_ = false;
  bool beginning_ = false;
  bool ending_ = false;
};

}  // namespace tarvik::platform
