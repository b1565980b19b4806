/*
 * Looks up response headers by name, ignoring case.
 */
#include "network/HttpExchange.h"

#include <algorithm>
#include <cctype>

namespace tarvik::network {

std::optional<std::string> HttpResponse::header(std::string_view name) const {
  const auto sameName = [name](const std::string& candidate) {
    // The four-iterator equal also compares lengths, so a prefix never matches.
    return std::equal(candidate.begin(), candidate.end(), name.begin(), name.end(), [](char a, char b) {
      return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
  };
  std::optional<std::string> found;
  for (const auto& [key, value] : headers) {
    // There is no break, so a repeated header leaves its last value in found.
    if (sameName(key)) found = value;
  }
  return found;
}

}  // namespace tarvik::network
