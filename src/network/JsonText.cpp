#include "network/JsonText.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace tarvik::network {
namespace {

// Eight bytes at a time, in blocks without a branch, so that a long string is checked at memory speed.
bool needsNoEscape(std::string_view text) {
  constexpr std::uint64_t ones = 0x0101010101010101ULL;
  constexpr std::uint64_t highs = 0x8080808080808080ULL;
  constexpr std::size_t block = 256;
  std::size_t at = 0;
  while (at + 8 <= text.size()) {
    std::uint64_t flagged = 0;
    const std::size_t end = std::min(text.size() - text.size() % 8, at + block);
    for (; at < end; at += 8) {
      std::uint64_t word = 0;
      std::memcpy(&word, text.data() + at, 8);
      const std::uint64_t quote = word ^ (ones * '"');
      const std::uint64_t backslash = word ^ (ones * '\\');
      flagged |= (word - ones * 0x20) & ~word;     // a byte below 0x20
      flagged |= word | ((word & ~highs) + ones);  // a byte of 0x7F or more
      flagged |= (quote - ones) & ~quote;          // a quote
      flagged |= (backslash - ones) & ~backslash;  // a backslash
    }
    if ((flagged & highs) != 0) return false;
  }
  return std::all_of(text.begin() + static_cast<std::ptrdiff_t>(at), text.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 0x20 && byte < 0x7F && c != '"' && c != '\\';
  });
}

// Writes the text into a sink: a counter on the first pass, the reserved string on the second.
template <class Sink>
void write(const Json& value, Sink& sink) {
  const auto text = [&sink](std::string_view piece) { sink(piece); };
  const auto string = [&](const std::string& s) {
    if (needsNoEscape(s)) {
      text("\"");
      text(s);
      text("\"");
    } else {
      text(Json(s).dump(-1, ' ', false, Json::error_handler_t::replace));
    }
  };
  if (value.is_object()) {
    text("{");
    bool first = true;
    for (const auto& [key, member] : value.items()) {
      if (!first) text(",");
      first = false;
      string(key);
      text(":");
      write(member, sink);
    }
    text("}");
  } else if (value.is_array()) {
    text("[");
    bool first = true;
    for (const auto& element : value) {
      if (!first) text(",");
      first = false;
      write(element, sink);
    }
    text("]");
  } else if (value.is_string()) {
    string(value.get_ref<const std::string&>());
  } else {
    text(value.dump());
  }
}

}  // namespace

std::string compactJsonText(const Json& value) {
  std::size_t size = 0;
  auto count = [&size](std::string_view piece) { size += piece.size(); };
  write(value, count);
  std::string result;
  result.reserve(size);
  auto append = [&result](std::string_view piece) { result.append(piece); };
  write(value, append);
  return result;
}

}  // namespace tarvik::network

namespace tarvik::network {

bool isPlainJsonText(std::string_view text) {
  return needsNoEscape(text);
}

}  // namespace tarvik::network
