#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "tarvik/platform/Color.h"
#include "tarvik/platform/Font.h"
#include "tarvik/platform/Geometry.h"
#include "tarvik/TarvikSDKError.h"

namespace tarvik {

// The host's say over the look of the flow: four colours and a font family.
class TarvikAppearance {
 public:
  TarvikAppearance();
  // Throws InvalidFontError when the platform has no font named `fontFamilyName`.
  TarvikAppearance(platform::Color backgroundColor, platform::Color progressBarColor,
                   platform::Color themeColor, std::optional<std::string> fontFamilyName = std::nullopt,
                   platform::Color navigationBarFontColor = platform::Color::white());
  // The non-throwing form: nothing, with the error filled in, when the family is refused.
  [[nodiscard]] static std::shared_ptr<TarvikAppearance> initWithBackgroundColor(
      platform::Color backgroundColor, platform::Color progressBarColor, platform::Color themeColor,
      std::optional<std::string> fontFamilyName, platform::Color navigationBarFontColor,
      PlatformError* error) noexcept;

  void setNavigationBarTextColor(platform::Color color) { navigationBarFontColor = color; }

  platform::Color backgroundColor;
  platform::Color progressBarColor;
  platform::Color themeColor;
  platform::Color navigationBarFontColor;
  std::string fontFamilyName;
};

enum class FontType { Bold, Light, Regular, Medium, Italic, BoldItalic };
[[nodiscard]] std::string rawValue(FontType type);
[[nodiscard]] std::optional<FontType> fontTypeFromRaw(std::string_view raw);

// The font "<family>" (Regular) or "<family>-<weight>" at that size; nothing when the platform has none.
[[nodiscard]] std::optional<platform::Font> getFont(const std::string& familyName, double size,
                                                    FontType type);
// The box a text needs in this font at that width (an estimate: the platform stand-in lays out no glyphs).
[[nodiscard]] platform::Size sizeOfString(const platform::Font& font, const std::string& text, double width);

}  // namespace tarvik
