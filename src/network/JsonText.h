#pragma once

#include <string>
#include <string_view>

#include "network/Json.h"

namespace tarvik::network {

// The compact JSON text of `value`, exactly as `value.dump()` writes it with each sequence that is no UTF-8
// replaced by U+FFFD (text from the host or the service is sent, never refused for a stray byte), made in one
// allocation of the final size. Strings of plain printable ASCII, such as an attachment's base64 content, are
// copied whole instead of being escaped byte by byte: a ticket's body can hold megabytes of them.
[[nodiscard]] std::string compactJsonText(const Json& value);

}  // namespace tarvik::network

namespace tarvik::network {

// Whether the text can stand between JSON quotes as it is: printable ASCII without a quote or a backslash.
// Checked at memory speed, for texts of megabytes.
[[nodiscard]] bool isPlainJsonText(std::string_view text);

}  // namespace tarvik::network
