/*
 * Declares plain value types for points, sizes, rectangles and edge insets, each compared member
 * by member.
 */
#pragma once

namespace tarvik::platform {

struct Point {
  double x = 0, y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
  double width = 0, height = 0;
  friend bool operator==(const Size&, const Size&) = default;
};

struct Rect {
  Point origin;
  Size size;
  Rect() = default;
  constexpr Rect(double x, double y, double w, double h) : origin{x, y}, size{w, h} {}
  [[nodiscard]] double width() const { return size.width; }
  [[nodiscard]] double height() const { return size.height; }
  // The far edges add the size to the origin: Rect(5, 10, 50, 20) has maxX() 55 and maxY() 30.
  [[nodiscard]] double maxY() const { return origin.y + size.height; }
  [[nodiscard]] double maxX() const { return origin.x + size.width; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

struct EdgeInsets {
  // Braced initialisation fills the four fields in top, left, bottom, right order.
  double top = 0, left = 0, bottom = 0, right = 0;
  friend bool operator==(const EdgeInsets&, const EdgeInsets&) = default;
};

}  // namespace tarvik::platform
