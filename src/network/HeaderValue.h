#pragma once

#include <string_view>

namespace tarvik::network {

// Whether `value` can go out as an HTTP header value as it is: no control character but the tab. A line
// break would end the header and start another one the service would believe; a NUL would cut it short.
[[nodiscard]] bool isSendableHeaderValue(std::string_view value);

// Whether `name` is a header name: one token (letters, digits and !#$%&'*+-.^_`|~), not empty.
[[nodiscard]] bool isHeaderName(std::string_view name);

}  // namespace tarvik::network
