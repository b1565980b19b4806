#pragma once

#include <string>

namespace tarvik::platform {

// A new random UUID as uppercase 8-4-4-4-12 text (36 characters).
[[nodiscard]] std::string makeUuidString();

}  // namespace tarvik::platform
