#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "tarvik/platform/URLRequest.h"

namespace tarvik {

// The argument occurs in the text (case-sensitive). An empty argument is never found.
[[nodiscard]] bool containsSubString(std::string_view text, std::string_view subString);
// Non-overlapping occurrences of the argument, counted from the start (0 for an empty argument).
[[nodiscard]] std::size_t numberOfOccurencesCount(std::string_view text, std::string_view string);
// The text, with blanks and tabs trimmed from both ends (line breaks stay), ends with the argument.
[[nodiscard]] bool containsLastString(std::string_view text, std::string_view lastString);
// The text with blanks and tabs (Unicode space separators included) trimmed from both ends.
[[nodiscard]] std::string_view trimmingBlanks(std::string_view text);
// The text with white space and line breaks trimmed from both ends.
[[nodiscard]] std::string trimmingWhitespaceAndNewlines(std::string_view text);
// The whole text is an e-mail address: local part, "@", domain, ".", 2 to 64 ASCII letters.
[[nodiscard]] bool isValidEmail(std::string_view text);
// A request for the text as URL, or nothing when it is no URL.
[[nodiscard]] std::optional<platform::URLRequest> loadURLRequest(const std::string& text);

}  // namespace tarvik
