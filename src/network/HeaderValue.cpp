/*
 * Checks header names and values byte by byte before they are sent.
 */
#include "network/HeaderValue.h"

#include <algorithm>

namespace tarvik::network {

bool isSendableHeaderValue(std::string_view value) {
  // An empty value passes, since none_of holds on no bytes.
  return std::none_of(value.begin(), value.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    // Bytes 0x80 and above pass, so UTF-8 text is allowed.
    return (byte < 0x20 && byte != '\t') || byte == 0x7F;
  });
}

bool isHeaderName(std::string_view name) {
  constexpr std::string_view kSymbols = "!#$%&'*+-.^_`|~";
  // An empty name fails even though all_of would hold on it.
  return !name.empty() && std::all_of(name.begin(), name.end(), [&](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return (byte >= '0' && byte <= '9') || (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
           kSymbols.find(c) != std::string_view::npos;
  });
}

}  // namespace tarvik::network
