// Any text through the e-mail check and percent-encoding: the encoding holds only unreserved characters
// and %XX escapes and reads back to the text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "network/PercentEncoding.h"
#include "sdk/StringExtensions.h"

namespace {

// Reads one hex digit of an escape; only uppercase letters count, so a lowercase escape such as
// "%2f" returns -1 here and stops the run at the check below.
int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  (void)tarvik::isValidEmail(text);

  const auto encoded = tarvik::network::percentEncode(text);
  std::string decoded;
  for (std::size_t at = 0; at < encoded.size(); ++at) {
    const char c = encoded[at];
    if (c != '%') {
      const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                              c == '-' || c == '.' || c == '_' || c == '~';
      if (!unreserved) __builtin_trap();
      decoded.push_back(c);
      continue;
    }
    // An escape needs two more characters after the '%'; a '%' among the last two characters of
    // the encoding traps.
    if (at + 2 >= encoded.size()) __builtin_trap();
    const int high = hexValue(encoded[at + 1]);
    const int low = hexValue(encoded[at + 2]);
    if (high < 0 || low < 0) __builtin_trap();
    // Joins the two digits into one byte, for example "%2F" gives 2 * 16 + 15 = 47, the character
    // '/'.
    decoded.push_back(static_cast<char>(high * 16 + low));
    at += 2;
  }
  // The decoding must give back the input exactly, byte for byte.
  if (decoded != text) __builtin_trap();
  return 0;
}
