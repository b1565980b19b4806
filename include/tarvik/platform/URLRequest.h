#pragma once

#include <optional>
#include <string>

namespace tarvik::platform {

// A request for a web page: just the address, with the platform's default cache policy and time-out.
struct URLRequest {
  std::string url;

  // Nothing when the text is no URL: empty, or holding characters a URL cannot hold (blanks, quotes,
  // control characters, a '%' not followed by two hex digits).
  [[nodiscard]] static std::optional<URLRequest> make(const std::string& text);
};

}  // namespace tarvik::platform
