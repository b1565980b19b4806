#include "tarvik/platform/URLRequest.h"

#include <cctype>
#include <cstring>

namespace tarvik::platform {

// Accepts the text when every byte is allowed: ASCII letters, digits, the listed punctuation, a
// percent sign followed by two hex digits, or any byte from 0x80 up.
std::optional<URLRequest> URLRequest::make(const std::string& text) {
  if (text.empty()) return std::nullopt;
  static constexpr const char* kAllowed = "-._~:/?#[]@!$&'()*+,;=";
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == '%') {
      if (i + 2 >= text.size() || !std::isxdigit(static_cast<unsigned char>(text[i + 1])) ||
          !std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
        return std::nullopt;
      }
      i += 2;
      continue;
    }
    if (c >= 0x80) continue;  // non-ASCII text is percent-encoded by the loader
    // NUL needs its own check: strchr finds the terminator for it and would let it through.
    if (c == 0 || (!std::isalnum(c) && std::strchr(kAllowed, c) == nullptr)) return std::nullopt;
  }
  return URLRequest{text};
}

}  // namespace tarvik::platform
