#pragma once

#include <cstddef>
#include <string_view>

namespace tarvik::platform {

// What a person sees as one character is an extended grapheme cluster: a letter with its combining marks,
// a flag (two regional indicators), an emoji sequence joined by zero-width joiners. Offsets are bytes of
// the UTF-8 text; a sequence that is no UTF-8 counts as one character of its own, so a cut at a returned
// offset never splits a valid sequence.

// The start of the character that ends at or contains the byte before `position`; 0 at the start.
[[nodiscard]] std::size_t previousCharacterStart(std::string_view text, std::size_t position);
// `position` when a character starts there (or at the end), else the start of the character holding it.
[[nodiscard]] std::size_t characterStartAtOrBefore(std::string_view text, std::size_t position);

}  // namespace tarvik::platform
