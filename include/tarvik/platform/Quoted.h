#pragma once

#include <optional>
#include <string>

namespace tarvik::platform {

// A text as describe() prints it: in double quotes with line breaks shown as \n; "none" when absent.
[[nodiscard]] std::string quoted(const std::optional<std::string>& text);

}  // namespace tarvik::platform
