#include "sdk/NumberExtensions.h"

#include <charconv>
#include <cmath>

namespace tarvik {
namespace {

std::string shortestDecimal(double value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  std::string text(buffer, result.ptr);
  if (text.find('.') == std::string::npos) text += ".0";
  return text;
}

double roundToTenth(double value) {
  return std::round(value * 10) / 10;
}

}  // namespace

std::string sizeStr(std::int64_t bytes) {
  const double kilobytes = static_cast<double>(bytes) / 1024;
  // The unit is chosen after rounding, so a size just under a megabyte reads "1.0 MB", not "1024.0 KB".
  const double roundedKilobytes = roundToTenth(kilobytes);
  if (std::fabs(roundedKilobytes) < 1024) return shortestDecimal(roundedKilobytes) + " KB";
  return shortestDecimal(roundToTenth(kilobytes / 1024)) + " MB";
}

}  // namespace tarvik
