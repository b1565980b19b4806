/*
 * Declares a plain RGBA value type, with a few named constant colours and a way to change only the
 * opacity.
 */
#pragma once

namespace tarvik::platform {

// An RGBA colour with components from 0 to 1.
struct Color {
  double red = 0, green = 0, blue = 0, alpha = 1;

  [[nodiscard]] static constexpr Color white() { return {1, 1, 1, 1}; }
  [[nodiscard]] static constexpr Color black() { return {0, 0, 0, 1}; }
  [[nodiscard]] static constexpr Color clear() { return {0, 0, 0, 0}; }
  // Only alpha is replaced: black().withAlpha(0) gives {0, 0, 0, 0}, which equals clear().
  [[nodiscard]] constexpr Color withAlpha(double a) const { return {red, green, blue, a}; }
  friend constexpr bool operator==(const Color&, const Color&) = default;
};

}  // namespace tarvik::platform
