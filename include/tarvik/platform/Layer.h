#pragma once

#include <optional>

#include "tarvik/platform/Color.h"
#include "tarvik/platform/Geometry.h"

namespace tarvik::platform {

// What a view's backing layer draws around and under it: corners, border and shadow.
struct Layer {
  double cornerRadius = 0;
  double borderWidth = 0;
  std::optional<Color> borderColor;
  std::optional<Color> shadowColor;
  double shadowOpacity = 0;
  Size shadowOffset{0, -3};
  double shadowRadius = 3;
};

}  // namespace tarvik::platform
