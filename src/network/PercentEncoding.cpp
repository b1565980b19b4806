/*
 * Percent-encodes text byte by byte, keeping only the RFC 3986 unreserved characters as they are.
 */
#include "network/PercentEncoding.h"

namespace tarvik::network {
namespace {

bool isUnreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

}  // namespace

std::string percentEncode(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string encoded;
  encoded.reserve(text.size());
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (isUnreserved(c)) {
      encoded.push_back(ch);
    } else {
      encoded.push_back('%');
      // High nibble, then low nibble: a space (0x20) becomes "%20" and the byte 0xC3 becomes
      // "%C3".
      encoded.push_back(kHex[c >> 4]);
      encoded.push_back(kHex[c & 0x0F]);
    }
  }
  return encoded;
}

}  // namespace tarvik::network
