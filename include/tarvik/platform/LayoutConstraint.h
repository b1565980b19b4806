#pragma once

#include <string>

namespace tarvik::platform {

// A layout constraint that code tunes by its constant: the views are placed by their frames, so a
// constraint is a named number a screen reads and writes (an offset, a height), shared by reference
// between the view that owns it and the code that keeps it as an outlet.
struct LayoutConstraint {
  static constexpr double kRequired = 1000;

  std::string identifier;
  double constant = 0;
  double priority = kRequired;
  bool isActive = true;
};

}  // namespace tarvik::platform
