#pragma once

#include <optional>
#include <string>

#include "tarvik/platform/Bundle.h"

namespace tarvik::views {

// The text of the library's style sheet (resource "StyleSheet" of type "css" in `bundle`); nothing when
// there is no bundle, no such file, or it cannot be read.
[[nodiscard]] std::optional<std::string> readStyleSheet(const platform::Bundle* bundle);

}  // namespace tarvik::views
