/*
 * Counts the user-perceived characters of UTF-8 text with an ICU character break iterator in the
 * root locale.
 */
#include "viewmodel/CharacterCount.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <memory>

namespace tarvik::viewmodel {

std::size_t userPerceivedCharacterCount(std::string_view text) {
  const auto unicode =
      icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::BreakIterator> characters(
      icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
  // If ICU cannot make the iterator, the count falls back to UTF-16 code units.
  if (U_FAILURE(status) || !characters) return static_cast<std::size_t>(unicode.length());
  characters->setText(unicode);
  std::size_t count = 0;
  for (auto boundary = characters->next(); boundary != icu::BreakIterator::DONE;
       boundary = characters->next()) {
    // Each boundary after the start ends one character, so empty text gives 0.
    ++count;
  }
  return count;
}

}  // namespace tarvik::viewmodel
