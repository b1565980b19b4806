/*
 * Formats optional text for state descriptions: none when absent, otherwise the text in double
 * quotes with newlines and quotes escaped, so a"b becomes "a\"b".
 */
#include "tarvik/platform/Quoted.h"

namespace tarvik::platform {

std::string quoted(const std::optional<std::string>& text) {
  if (!text) return "none";
  std::string out = "\"";
  for (const char c : *text) {
    if (c == '\n') {
      out += "\\n";
    } else if (c == '"') {
      out += "\\\"";
    } else {
      out += c;
    }
  }
  return out + "\"";
}

}  // namespace tarvik::platform
