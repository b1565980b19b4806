/*
 * Converts the library's enums to and from raw values, and to display texts and arrow images. The
 * menu-bar texts come from `Constants`. After each switch, a final return covers values that are
 * not enumerators.
 */
#include "tarvik/Enums.h"

#include "sdk/Constants.h"

namespace tarvik {

std::optional<MenuBarType> menuBarTypeFromRaw(int raw) {
  // Checking the range before the cast keeps out-of-range numbers out of the enum: -1 or
  // `kMenuBarTypeCount` give nullopt.
  if (raw < 0 || raw >= kMenuBarTypeCount) return std::nullopt;
  return static_cast<MenuBarType>(raw);
}

std::string text(MenuBarType type) {
  switch (type) {
    case MenuBarType::Ask:
      return Constants::askTitle();
    case MenuBarType::Review:
      return Constants::reviewTitle();
    case MenuBarType::Complete:
      return Constants::completeTitle();
  }
  // Reached only for a value cast from outside the enumerators; it yields an empty string.
  return {};
}

std::string headerText(MenuBarType type) {
  switch (type) {
    case MenuBarType::Ask:
      return Constants::howCanWeHelp();
    case MenuBarType::Review:
      // Review has neither a header nor a subheader text.
      return Constants::emptyString;
    case MenuBarType::Complete:
      return Constants::submitTicket();
  }
  return {};
}

std::string subHeaderText(MenuBarType type) {
  switch (type) {
    case MenuBarType::Ask:
      return Constants::askSubHeader();
    case MenuBarType::Review:
      return Constants::emptyString;
    case MenuBarType::Complete:
      return Constants::completeSubHeader();
  }
  return {};
}

std::string rawValue(EnvironmentMode mode) {
  // Every mode other than `Development` gives "prod".
  return mode == EnvironmentMode::Development ? "dev" : "prod";
}

std::optional<EnvironmentMode> environmentModeFromRaw(std::string_view raw) {
  // The match is exact and case-sensitive, so "Dev" or "production" give nullopt.
  if (raw == "dev") return EnvironmentMode::Development;
  if (raw == "prod") return EnvironmentMode::Production;
  return std::nullopt;
}

platform::ImagePtr getImage(ArrowType type) {
  const char* name = nullptr;
  switch (type) {
    case ArrowType::right:
      name = "icn_right_arrow";
      break;
    case ArrowType::left:
      name = "icn_left_arrow";
      break;
    case ArrowType::down:
      name = "icn_down_arrow";
      break;
    case ArrowType::up:
      name = "icn_up_arrow";
      break;
    case ArrowType::none:
      // `none` returns null without touching the resource bundle.
      return nullptr;
  }
  return platform::Image::named(name, Constants::resourceBundle().get());
}

}  // namespace tarvik
