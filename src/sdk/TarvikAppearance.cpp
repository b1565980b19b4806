/*
 * Holds theme colours and a font family, and estimates text size. The default constructor derives
 * its colours from `Constants::themeColor`. The checked constructor throws on an unknown font
 * family, and `initWithBackgroundColor` wraps it in a noexcept factory that reports failure
 * through a null result and an optional error out-parameter. `getFont` builds face names as
 * family, "-", style, and `sizeOfString` estimates extents arithmetically, not by layout.
 */
#include "tarvik/TarvikAppearance.h"

#include <cmath>

#include "sdk/Constants.h"

namespace tarvik {

TarvikAppearance::TarvikAppearance()
    : backgroundColor(Constants::themeColor.withAlpha(0.6)),
      progressBarColor(Constants::themeColor),
      themeColor(Constants::themeColor),
      navigationBarFontColor(platform::Color::white()),
      fontFamilyName(Constants::defaultFamilyName) {}

TarvikAppearance::TarvikAppearance(platform::Color backgroundColor, platform::Color progressBarColor,
                                   platform::Color themeColor, std::optional<std::string> fontFamilyName,
                                   platform::Color navigationBarFontColor)
    : backgroundColor(backgroundColor),
      progressBarColor(progressBarColor),
      themeColor(themeColor),
      navigationBarFontColor(navigationBarFontColor) {
  if (fontFamilyName) {
    // Loading the family at size 12 is only a test that it exists. On failure it throws before
    // anything is stored.
    if (!platform::Font::named(*fontFamilyName, 12)) throw TarvikSDKError(TarvikSDKError::InvalidFontError);
    this->fontFamilyName = std::move(*fontFamilyName);
  } else {
    // With no family given, the default family is used.
    this->fontFamilyName = Constants::defaultFamilyName;
  }
}

std::shared_ptr<TarvikAppearance> TarvikAppearance::initWithBackgroundColor(
    platform::Color backgroundColor, platform::Color progressBarColor, platform::Color themeColor,
    std::optional<std::string> fontFamilyName, platform::Color navigationBarFontColor,
    PlatformError* error) noexcept {
  try {
    return std::make_shared<TarvikAppearance>(backgroundColor, progressBarColor, themeColor,
                                              std::move(fontFamilyName), navigationBarFontColor);
  } catch (const TarvikSDKError& refused) {
    // The error is filled only when a pointer is given. Other exceptions leave it untouched, and
    // both cases return null.
    if (error) *error = PlatformError::from(refused);
  } catch (...) {
  }
  return nullptr;
}

std::string rawValue(FontType type) {
  switch (type) {
    case FontType::Bold:
      return "Bold";
    case FontType::Light:
      return "Light";
    case FontType::Regular:
      return "Regular";
    case FontType::Medium:
      return "Medium";
    case FontType::Italic:
      return "Italic";
    case FontType::BoldItalic:
      return "BoldItalic";
  }
  return {};
}

std::optional<FontType> fontTypeFromRaw(std::string_view raw) {
  // Inverts `rawValue` by linear search, case-sensitively.
  for (auto type : {FontType::Bold, FontType::Light, FontType::Regular, FontType::Medium, FontType::Italic,
                    FontType::BoldItalic}) {
    if (rawValue(type) == raw) return type;
  }
  return std::nullopt;
}

std::optional<platform::Font> getFont(const std::string& familyName, double size, FontType type) {
  // Regular uses the bare family name; other styles add a suffix, as in "Avenir" with Bold giving
  // "Avenir-Bold".
  const std::string name = type == FontType::Regular ? familyName : familyName + "-" + rawValue(type);
  return platform::Font::named(name, size);
}

platform::Size sizeOfString(const platform::Font& font, const std::string& text, double width) {
  // Average glyph width of about half the point size, lines of 1.2 times the point size.
  const double glyph = font.pointSize * 0.5;
  const double lineHeight = font.pointSize * 1.2;
  // A width no wider than one glyph allows one character per line, which keeps `perLine` from
  // being 0 in the division below.
  const auto perLine = width > glyph ? static_cast<std::size_t>(width / glyph) : std::size_t{1};
  std::size_t lines = 0, widest = 0, current = 0;
  auto endLine = [&] {
    // An empty line still counts as one line. A longer line wraps: 25 characters at 10 per line
    // take 3 lines.
    lines += current == 0 ? 1 : (current + perLine - 1) / perLine;
    // Width is capped at `perLine` because no wrapped line is longer.
    widest = std::max(widest, std::min(current, perLine));
    current = 0;
  };
  for (unsigned char c : text) {
    if (c == '\n') {
      endLine();
    } else if ((c & 0xC0) != 0x80) {
      ++current;
    }
  }
  // Closes the last line, so empty text measures one line high and zero wide.
  endLine();
  // For example, with point size 10 and width 100: glyph 5, 20 characters per line, line height
  // 12. "hello" measures 25 by 12.
  return {std::ceil(static_cast<double>(widest) * glyph), std::ceil(static_cast<double>(lines) * lineHeight)};
}

}  // namespace tarvik
