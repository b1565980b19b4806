#pragma once

#include <string>
#include <string_view>

namespace tarvik::network {

// Percent-encodes (UTF-8 bytes as %XX, upper-case hex) every byte outside the unreserved set of RFC 3986
// (letters, digits, "-", ".", "_", "~"). A query key or value so encoded can hold "&", "=", "+" or "/"
// and still reach the server as written; a path segment so encoded can't add a segment of its own.
[[nodiscard]] std::string percentEncode(std::string_view text);

}  // namespace tarvik::network
