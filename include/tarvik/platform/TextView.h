#pragma once

#include <memory>
#include <optional>
#include <string>

#include "tarvik/platform/AttributedString.h"
#include "tarvik/platform/Font.h"
#include "tarvik/platform/ScrollView.h"
#include "tarvik/platform/TextAlignment.h"
#include "tarvik/platform/TextInput.h"

namespace tarvik::platform {

class TextView;

// A text view's delegate also hears of its scrolling: a text view is a scroll view.
class TextViewDelegate : public ScrollViewDelegate {
 public:
  virtual bool textViewShouldBeginEditing(TextView& /*view*/) { return true; }
  virtual void textViewDidBeginEditing(TextView& /*view*/) {}
  virtual bool textViewShouldChangeText(TextView& /*view*/, TextRange /*range*/,
                                        const std::string& /*replacement*/) {
    return true;
  }
  virtual void textViewDidChange(TextView& /*view*/) {}
  virtual bool textViewShouldEndEditing(TextView& /*view*/) { return true; }
  virtual void textViewDidEndEditing(TextView& /*view*/) {}
  // A tap on a link of the text; true lets the platform open it outside the app.
  virtual bool textViewShouldInteractWithURL(TextView& /*view*/, const std::string& /*url*/,
                                             TextRange /*range*/) {
    return true;
  }
};

// A multi-line input, or (not editable) a text with links a person can tap.
class TextView : public ScrollView, public TextInput {
 public:
  using ScrollView::ScrollView;

  std::weak_ptr<TextViewDelegate> delegate;
  bool isEditable = true;
  bool isSelectable = true;
  EdgeInsets textContainerInset{8, 0, 8, 0};
  int maximumNumberOfLines = 0;  // 0: no limit
  std::optional<Font> font;
  Color textColor = Color::black();
  TextAlignment textAlignment = TextAlignment::natural;

  [[nodiscard]] const std::optional<AttributedString>& attributedText() const { return attributedText_; }
  void setAttributedText(std::optional<AttributedString> text);

  // A person's tap on the link to `url`: ignored unless the view is selectable and its text links to
  // that URL; the delegate may keep the platform from opening it. Returns whether the URL was opened.
  bool tapLink(const std::string& url);

  [[nodiscard]] std::shared_ptr<ScrollViewDelegate> scrollViewDelegate() const override {
    return delegate.lock();
  }
  [[nodiscard]] bool canBecomeFirstResponder() const override { return acceptsEditing(); }
  bool becomeFirstResponder() override { return beginEditing(); }
  bool resignFirstResponder(bool force = false) override { return finishEditing(force); }
  [[nodiscard]] bool isFirstResponder() const override { return isEditing(); }

  [[nodiscard]] std::string kindName() const override { return "TextView"; }
  [[nodiscard]] std::string describeState() const override;

 protected:
  [[nodiscard]] View& inputView() override { return *this; }
  [[nodiscard]] bool acceptsEditing() const override { return isEditable && userInteractionEnabled; }
  bool delegateShouldBegin() override;
  void delegateDidBegin() override;
  bool delegateShouldChange(TextRange range, const std::string& replacement) override;
  void delegateDidChange() override;
  bool delegateShouldEnd() override;
  void delegateDidEnd() override;

 private:
  std::optional<AttributedString> attributedText_;
};

}  // namespace tarvik::platform
