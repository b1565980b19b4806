#pragma once

#include <optional>
#include <string>

#include "tarvik/platform/AttributedString.h"
#include "tarvik/platform/Font.h"
#include "tarvik/platform/TextAlignment.h"
#include "tarvik/platform/View.h"

namespace tarvik::platform {

// A text on screen. Setting the attributed text also sets the plain text to its characters; setting the
// plain text drops the attributes.
class Label : public View {
 public:
  using View::View;

  [[nodiscard]] const std::optional<std::string>& text() const { return text_; }
  void setText(std::optional<std::string> text);
  [[nodiscard]] const std::optional<AttributedString>& attributedText() const { return attributedText_; }
  void setAttributedText(std::optional<AttributedString> text);

  std::optional<Font> font;
  Color textColor = Color::black();
  int numberOfLines = 1;  // 0: as many as the text needs
  bool adjustsFontSizeToFitWidth = false;
  TextAlignment textAlignment = TextAlignment::natural;

  [[nodiscard]] std::string kindName() const override { return "Label"; }
  [[nodiscard]] std::string describeState() const override;

 private:
  std::optional<std::string> text_;
  std::optional<AttributedString> attributedText_;
};

}  // namespace tarvik::platform
