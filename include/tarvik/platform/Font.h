#pragma once

#include <optional>
#include <string>

namespace tarvik::platform {

// A font known to the platform, at a point size.
struct Font {
  std::string name;
  double pointSize = 0;

  // The font of exactly that name, or nothing when the platform has none.
  [[nodiscard]] static std::optional<Font> named(const std::string& name, double size);
  // A host app adds the fonts it ships; the platform knows a few families of its own.
  static void registerFont(const std::string& name);
  [[nodiscard]] static bool isKnown(const std::string& name);
  // Forgets the fonts the host added.
  static void resetRegisteredFonts();

  friend bool operator==(const Font&, const Font&) = default;
};

}  // namespace tarvik::platform
