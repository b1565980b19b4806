/*
 * Reads a bundle's StyleSheet.css as bytes into a string. It returns nothing when there is no
 * bundle, the path is not a regular file, or opening or reading fails.
 */
#include "views/review/StyleSheet.h"

#include <fstream>
#include <sstream>
#include <system_error>

namespace tarvik::views {

std::optional<std::string> readStyleSheet(const platform::Bundle* bundle) {
  if (!bundle) return std::nullopt;
  const auto path = bundle->pathForResource("StyleSheet", "css");
  std::error_code error;
  if (!path || !std::filesystem::is_regular_file(*path, error)) return std::nullopt;
  std::ifstream file(*path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream text;
  text << file.rdbuf();
  if (file.bad()) return std::nullopt;
  return text.str();
}

}  // namespace tarvik::views
