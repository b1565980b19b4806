/*
 * String helpers that work on UTF-8 bytes. Blanks are recognised by their byte sequences, and
 * trimming walks byte offsets inward from both ends. `trimmingBlanks` returns a view into the
 * caller's text, so that text must outlive it, while `trimmingWhitespaceAndNewlines` returns a
 * copy. E-mail validation checks characters by hand in place of a regular expression.
 */
#include "sdk/StringExtensions.h"

#include <cstdint>

namespace tarvik {
namespace {

// Length of the blank (Unicode space separator or tab) starting at `at`, 0 when there is none.
std::size_t blankLengthAt(std::string_view text, std::size_t at) {
  // Callers pass only `at < text.size()`.
  const auto c = static_cast<unsigned char>(text[at]);
  if (c == ' ' || c == '\t') return 1;
  const auto rest = text.substr(at);
  if (rest.starts_with("\xC2\xA0")) return 2;                        // U+00A0
  if (rest.starts_with("\xE1\x9A\x80")) return 3;                    // U+1680
  // The bytes E2 80 80..8A encode U+2000..U+200A, and E2 80 AF encodes U+202F.
  if (rest.size() >= 3 && rest[0] == '\xE2' && rest[1] == '\x80') {  // U+2000..U+200A, U+202F
    const auto third = static_cast<unsigned char>(rest[2]);
    if ((third >= 0x80 && third <= 0x8A) || third == 0xAF) return 3;
  }
  if (rest.starts_with("\xE2\x81\x9F")) return 3;  // U+205F
  if (rest.starts_with("\xE3\x80\x80")) return 3;  // U+3000
  return 0;
}

// Length of the blank ending just before `end`, 0 when there is none.
std::size_t blankLengthBefore(std::string_view text, std::size_t end) {
  // A length is accepted only if the blank starting there is exactly that long. This keeps a
  // trailing continuation byte such as 0x80 from being taken as a blank by itself.
  for (std::size_t length : {1u, 2u, 3u}) {
    if (end >= length && blankLengthAt(text, end - length) == length) return length;
  }
  return 0;
}

bool isAsciiLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool isAsciiDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

bool containsSubString(std::string_view text, std::string_view subString) {
  // An empty argument returns false, even though `find` would report it at offset 0.
  return !subString.empty() && text.find(subString) != std::string_view::npos;
}

std::size_t numberOfOccurencesCount(std::string_view text, std::string_view string) {
  // An empty pattern would match at every offset without advancing, so it returns 0 instead.
  if (string.empty()) return 0;
  std::size_t count = 0;
  for (auto at = text.find(string); at != std::string_view::npos;
       at = text.find(string, at + string.size())) {
    ++count;
  }
  return count;
}

std::string_view trimmingBlanks(std::string_view text) {
  std::size_t begin = 0;
  while (begin < text.size()) {
    const auto length = blankLengthAt(text, begin);
    if (length == 0) break;
    begin += length;
  }
  std::size_t end = text.size();
  // Stopping at `begin` keeps the ends from crossing, so an all-blank text yields an empty view.
  while (end > begin) {
    const auto length = blankLengthBefore(text, end);
    if (length == 0) break;
    end -= length;
  }
  return text.substr(begin, end - begin);
}

std::string trimmingWhitespaceAndNewlines(std::string_view text) {
  auto isBreak = [](char c) { return c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
  // The loop repeats until a pass removes nothing, because the kinds can alternate. For " \n x",
  // the first pass removes " " and then "\n", and the second pass removes the remaining " ".
  for (;;) {
    const auto before = text.size();
    text = trimmingBlanks(text);
    while (!text.empty() && isBreak(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBreak(text.back())) text.remove_suffix(1);
    // U+0085 is two bytes in UTF-8.
    if (text.starts_with("\xC2\x85")) text.remove_prefix(2);  // U+0085
    if (text.ends_with("\xC2\x85")) text.remove_suffix(2);
    for (const char* sep : {"\xE2\x80\xA8", "\xE2\x80\xA9"}) {  // U+2028, U+2029
      if (text.starts_with(sep)) text.remove_prefix(3);
      if (text.ends_with(sep)) text.remove_suffix(3);
    }
    // The text is copied only once it is stable.
    if (text.size() == before) return std::string(text);
  }
}

bool containsLastString(std::string_view text, std::string_view lastString) {
  // Line breaks are not trimmed, so "abc\n" does not end with "abc". An empty argument always
  // matches.
  return trimmingBlanks(text).ends_with(lastString);
}

bool isValidEmail(std::string_view text) {
  // [A-Z0-9a-z._%+-]+@[A-Za-z0-9.-]+\.[A-Za-z]{2,64}, matched against the whole text. Neither side may
  // hold an "@", and the final letters cannot hold a dot, so the last dot splits the domain.
  const auto at = text.find('@');
  // The split is at the first "@", so a second "@" lands in the domain and fails that check. A
  // leading "@" means an empty local part.
  if (at == std::string_view::npos || at == 0) return false;
  for (char c : text.substr(0, at)) {
    if (!isAsciiLetter(c) && !isAsciiDigit(c) && c != '.' && c != '_' && c != '%' && c != '+' && c != '-') {
      return false;
    }
  }
  const auto domain = text.substr(at + 1);
  for (char c : domain) {
    if (!isAsciiLetter(c) && !isAsciiDigit(c) && c != '.' && c != '-') return false;
  }
  const auto dot = domain.rfind('.');
  // A missing dot fails, and so does a dot first in the domain, as in "a@.com". An empty domain
  // also fails here.
  if (dot == std::string_view::npos || dot == 0) return false;
  const auto suffix = domain.substr(dot + 1);
  if (suffix.size() < 2 || suffix.size() > 64) return false;
  for (char c : suffix) {
    if (!isAsciiLetter(c)) return false;
  }
  return true;
}

std::optional<platform::URLRequest> loadURLRequest(const std::string& text) {
  return platform::URLRequest::make(text);
}

}  // namespace tarvik
