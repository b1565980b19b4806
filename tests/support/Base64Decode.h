#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarvik::support {

// Decodes standard base64 (with "=" padding, line breaks skipped) as a server would; nothing for text that
// is not base64.
[[nodiscard]] std::optional<std::string> base64Decode(std::string_view text);

}  // namespace tarvik::support
