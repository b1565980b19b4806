#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "tarvik/platform/Image.h"

namespace tarvik {

// The steps of the support flow.
enum class MenuBarType { Ask = 0, Review = 1, Complete = 2 };
inline constexpr int kMenuBarTypeCount = 3;
[[nodiscard]] constexpr int rawValue(MenuBarType type) {
  return static_cast<int>(type);
}
[[nodiscard]] std::optional<MenuBarType> menuBarTypeFromRaw(int raw);
// The step's tab title, header and sub-header.
[[nodiscard]] std::string text(MenuBarType type);
[[nodiscard]] std::string headerText(MenuBarType type);
[[nodiscard]] std::string subHeaderText(MenuBarType type);

// Development or production; sent with analytics, never selects a server.
enum class EnvironmentMode { Development, Production };
[[nodiscard]] std::string rawValue(EnvironmentMode mode);
[[nodiscard]] std::optional<EnvironmentMode> environmentModeFromRaw(std::string_view raw);

// The arrow icon of a row or a button.
enum class ArrowType { right, left, down, up, none };
// The icon from the resource bundle; nothing for `none` or a missing image.
[[nodiscard]] platform::ImagePtr getImage(ArrowType type);

}  // namespace tarvik
