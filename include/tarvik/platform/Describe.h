#pragma once

#include <string>

#include "tarvik/platform/View.h"
#include "tarvik/platform/ViewController.h"

namespace tarvik::platform {

// An indented text dump of what a person would see: one line per visible view (hidden views and fully
// transparent ones are left out with everything inside them), its kind and its state (label texts,
// button titles with their state, field texts, switch positions, images), table cells with their row.
// Plain container views print no line of their own; their content moves up a level. The tree is shown
// as last laid out.
[[nodiscard]] std::string describe(const View& view);
// Lays the controller's view out, then dumps it and every controller presented over it (alerts with their
// actions). An alert or action sheet itself is described by its title, message and action titles.
[[nodiscard]] std::string describe(ViewController& controller);

}  // namespace tarvik::platform
