#pragma once

#include <memory>
#include <string>

#include "tarvik/platform/Label.h"
#include "tarvik/TarvikAppearance.h"

namespace tarvik::views {

// What the rows take of an appearance: the default one when they are given none.
[[nodiscard]] inline std::shared_ptr<TarvikAppearance> appearanceOrDefault(
    std::shared_ptr<TarvikAppearance> appearance) {
  return appearance ? std::move(appearance) : std::make_shared<TarvikAppearance>();
}

// A family without that face leaves the label's font as it was.
inline void applyFont(platform::Label& label, const std::string& familyName, double size, FontType type) {
  if (auto font = getFont(familyName, size, type)) label.font = *font;
}

}  // namespace tarvik::views
