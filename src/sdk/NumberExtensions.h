#pragma once

#include <cstdint>
#include <string>

namespace tarvik {

// A size in bytes as kilobytes or megabytes with one decimal ("0.3 KB", "1.5 MB").
[[nodiscard]] std::string sizeStr(std::int64_t bytes);
// A size in bytes as megabytes, unrounded.
[[nodiscard]] constexpr double mb(std::int64_t bytes) {
  return static_cast<double>(bytes) / (1024.0 * 1024.0);
}

}  // namespace tarvik
