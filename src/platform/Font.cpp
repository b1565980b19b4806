/*
 * Keeps a process-wide set of known font names, starting from a built-in list, and makes a font
 * only for a known name. registerFont adds names, and resetRegisteredFonts returns the set to the
 * built-in list. A mutex guards every access.
 */
#include "tarvik/platform/Font.h"

#include <mutex>
#include <set>

namespace tarvik::platform {
namespace {

std::set<std::string> builtInFonts() {
  return {
      "HelveticaNeue",
      "HelveticaNeue-Bold",
      "HelveticaNeue-Light",
      "HelveticaNeue-Medium",
      "HelveticaNeue-Italic",
      "HelveticaNeue-BoldItalic",
      "HelveticaNeue-Thin",
      "HelveticaNeue-UltraLight",
      "Helvetica",
      "Helvetica-Bold",
      "Helvetica-Light",
      "Helvetica-Oblique",
      "Arial",
      "Arial-BoldMT",
      "Georgia",
      "Georgia-Bold",
      "Georgia-Italic",
      "Georgia-BoldItalic",
      "Courier",
      "Courier-Bold",
      "Menlo-Regular",
  };
}

struct Registry {
  std::mutex mutex;
  // Filled from the built-in list when the registry is first used.
  std::set<std::string> names = builtInFonts();
};

Registry& registry() {
  static Registry instance;
  return instance;
}

}  // namespace

std::optional<Font> Font::named(const std::string& name, double size) {
  // An unknown name gives no font, not a substitute.
  if (!isKnown(name)) return std::nullopt;
  return Font{name, size};
}

void Font::registerFont(const std::string& name) {
  std::lock_guard lock(registry().mutex);
  registry().names.insert(name);
}

void Font::resetRegisteredFonts() {
  std::lock_guard lock(registry().mutex);
  registry().names = builtInFonts();
}

bool Font::isKnown(const std::string& name) {
  std::lock_guard lock(registry().mutex);
  return registry().names.count(name) > 0;
}

}  // namespace tarvik::platform
