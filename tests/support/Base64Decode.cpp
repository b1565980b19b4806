/*
 * Decodes base64 text into bytes: line breaks are dropped, each four characters are packed six
 * bits apiece into a 24-bit number, and that number is split into three bytes, fewer when the last
 * group ends in '='; anything else gives nothing.
 */
#include "support/Base64Decode.h"

#include <cstdint>

namespace tarvik::support {
namespace {

int sextet(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

}  // namespace

std::optional<std::string> base64Decode(std::string_view lines) {
  // Line breaks (a MIME encoder's 64- or 76-column lines) carry nothing.
  std::string text;
  for (const char c : lines) {
    if (c != '\r' && c != '\n') text += c;
  }
  if (text.size() % 4 != 0) return std::nullopt;
  std::string bytes;
  for (std::size_t i = 0; i < text.size(); i += 4) {
    std::uint32_t n = 0;
    int padding = 0;
    for (std::size_t j = 0; j < 4; ++j) {
      const char c = text[i + j];
      const bool last = i + 4 == text.size();
      // '=' counts only in the last group's third or fourth place; a real character after it fails
      // the check below.
      if (c == '=' && last && j >= 2) {
        ++padding;
        n <<= 6;
        continue;
      }
      const int value = sextet(c);
      if (value < 0 || padding > 0) return std::nullopt;
      n = (n << 6) | static_cast<std::uint32_t>(value);
    }
    bytes += static_cast<char>(n >> 16);
    if (padding < 2) bytes += static_cast<char>((n >> 8) & 0xFF);
    if (padding < 1) bytes += static_cast<char>(n & 0xFF);
  }
  return bytes;
}

}  // namespace tarvik::support
