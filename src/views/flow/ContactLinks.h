#pragma once

#include <optional>
#include <string>

namespace tarvik::views {

// The "tel:" address that dials a phone option's number: only "+", the digits, "*" and "#" (escaped as
// "%23", which would otherwise start a fragment) are kept, so a number typed with blanks, dashes or
// brackets still dials, and nothing a host stored can turn the address into something else. Nothing when
// no such character is left.
[[nodiscard]] std::optional<std::string> telURL(const std::string& phoneNumber);

// Whether a community link may be opened: an absolute http or https address with a host, and nothing a URL
// cannot hold. Any other scheme (an app's own, "javascript:", "file:") or a relative text is refused.
[[nodiscard]] bool isWebLink(const std::string& link);

// Opens the address outside the app when it is one and the device can open it; silent otherwise.
void openURLIfPossible(const std::string& url);

}  // namespace tarvik::views
