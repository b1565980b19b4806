#pragma once

#include <string>
#include <string_view>

namespace tarvik::network {

// Standard base64 (RFC 4648: "+" and "/", "=" padding, no line breaks).
[[nodiscard]] std::string base64Encode(std::string_view bytes);

}  // namespace tarvik::network
