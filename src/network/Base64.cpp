/*
 * Encodes bytes as base64, three input bytes to four characters, padding the last group with '='.
 */
#include "network/Base64.h"

#include <cstdint>

namespace tarvik::network {

std::string base64Encode(std::string_view bytes) {
  static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string encoded;
  // (size + 2) / 3 * 4 is the exact output length, e.g. 5 bytes give 8 characters.
  encoded.reserve((bytes.size() + 2) / 3 * 4);
  std::size_t i = 0;
  // Only whole three-byte groups run here; one or two trailing bytes go to the tail below.
  for (; i + 2 < bytes.size(); i += 3) {
    // The uint8_t casts keep bytes above 0x7F from sign-extending into the higher bits.
    const std::uint32_t n =
        (std::uint8_t(bytes[i]) << 16) | (std::uint8_t(bytes[i + 1]) << 8) | std::uint8_t(bytes[i + 2]);
    encoded += {kAlphabet[n >> 18], kAlphabet[(n >> 12) & 63], kAlphabet[(n >> 6) & 63], kAlphabet[n & 63]};
  }
  if (const std::size_t rest = bytes.size() - i; rest > 0) {
    std::uint32_t n = std::uint8_t(bytes[i]) << 16;
    if (rest == 2) n |= std::uint8_t(bytes[i + 1]) << 8;
    encoded += kAlphabet[n >> 18];
    encoded += kAlphabet[(n >> 12) & 63];
    // One leftover byte gives two characters and "=="; two give three characters and "=".
    encoded += rest == 2 ? kAlphabet[(n >> 6) & 63] : '=';
    encoded += '=';
  }
  return encoded;
}

}  // namespace tarvik::network
