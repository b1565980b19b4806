#pragma once

#include <string>

namespace tarvik {

// The host app's translation of a shared text (its main bundle's string table, keyed by the English
// text), or the text itself.
[[nodiscard]] std::string localised(const std::string& text);

}  // namespace tarvik
