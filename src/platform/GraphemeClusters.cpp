/*
 * Finds user-perceived character boundaries by running ICU's character break iterator directly
 * over the UTF-8 bytes, so its offsets are byte offsets. Positions past the end are clamped to the
 * end. When ICU cannot be used, both functions fall back to stepping back over UTF-8 continuation
 * bytes. That fallback finds code point starts, but it can split combining sequences.
 */
#include "platform/GraphemeClusters.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/utext.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>

namespace tarvik::platform {
namespace {

bool isContinuationByte(char c) {
  // Continuation bytes have the bit pattern 10xxxxxx.
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Code points only: what is left when the break iterator cannot be had.
std::size_t codePointStartAtOrBefore(std::string_view text, std::size_t position) {
  while (position > 0 && position < text.size() && isContinuationByte(text[position])) --position;
  return position;
}

struct UTextCloser {
  void operator()(UText* text) const { utext_close(text); }
};

// The character break iterator over the UTF-8 bytes themselves, so that its offsets are byte offsets.
// Nothing when ICU cannot make one or the text is beyond its offsets.
template <class Use>
std::optional<std::size_t> withCharacters(std::string_view text, const Use& use) {
  if (text.size() > static_cast<std::size_t>(std::numeric_limits<int32_t>::max())) return std::nullopt;
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<UText, UTextCloser> utf8(
      utext_openUTF8(nullptr, text.data(), static_cast<int64_t>(text.size()), &status));
  std::unique_ptr<icu::BreakIterator> characters(
      icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
  if (U_FAILURE(status) || !utf8 || !characters) return std::nullopt;
  characters->setText(utf8.get(), status);
  if (U_FAILURE(status)) return std::nullopt;
  const int32_t found = use(*characters);
  // DONE, as when nothing precedes the offset, is read as offset 0.
  return found == icu::BreakIterator::DONE ? std::size_t{0} : static_cast<std::size_t>(found);
}

}  // namespace

std::size_t previousCharacterStart(std::string_view text, std::size_t position) {
  position = std::min(position, text.size());
  if (position == 0) return 0;
  const auto start = withCharacters(text, [&](icu::BreakIterator& characters) {
    return characters.preceding(static_cast<int32_t>(position));
  });
  // The fallback starts from position - 1. From the end of "aé", at byte 3, it checks byte 2,
  // which is a continuation byte, and stops at byte 1.
  return start ? *start : codePointStartAtOrBefore(text, position - 1);
}

std::size_t characterStartAtOrBefore(std::string_view text, std::size_t position) {
  position = std::min(position, text.size());
  // The start and the end of the text are always boundaries, so ICU is not consulted there.
  if (position == 0 || position == text.size()) return position;
  const auto start = withCharacters(text, [&](icu::BreakIterator& characters) {
    const auto at = static_cast<int32_t>(position);
    // Inside a character, preceding gives that character's start.
    return characters.isBoundary(at) ? at : characters.preceding(at);
  });
  return start ? *start : codePointStartAtOrBefore(text, position);
}

}  // namespace tarvik::platform
