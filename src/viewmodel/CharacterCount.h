#pragma once

#include <cstddef>
#include <string_view>

namespace tarvik::viewmodel {

// Characters as a reader sees them (grapheme clusters): an accented letter made of a base letter and a
// combining mark counts once.
[[nodiscard]] std::size_t userPerceivedCharacterCount(std::string_view text);

}  // namespace tarvik::viewmodel
