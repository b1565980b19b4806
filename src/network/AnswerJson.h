#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include <nlohmann/json.hpp>

namespace tarvik::network {

// Nesting deeper than this is refused before any value is built. Real answers stay within a handful of
// levels; the bound keeps every recursive walk of an answer (copies, comparisons, writing) far from the
// end of even a small thread stack.
inline constexpr std::size_t kMaxAnswerDepth = 256;

// The reader code of an answer refused for its size or its nesting (the code a platform JSON reader gives
// any data it can't take).
inline constexpr std::int64_t kUnreadableAnswerCode = 3840;

// One answer body read into the JSON type its reader reads, or why it could not be.
template <class JsonType>
struct AnswerJson {
  JsonType value;
  // 0 when the body was read; else the JSON reader's error id (101 for a syntax error, 406 for a number
  // out of range) or kUnreadableAnswerCode for a body nested too deep.
  std::int64_t error = 0;
};

// Reads the whole body as one JSON value. Never throws: running out of memory on the way is an unreadable
// answer like any other. Nothing recursive runs on the bytes.
template <class JsonType>
[[nodiscard]] AnswerJson<JsonType> readAnswerJson(std::string_view body) noexcept;

extern template AnswerJson<nlohmann::json> readAnswerJson(std::string_view) noexcept;
extern template AnswerJson<nlohmann::ordered_json> readAnswerJson(std::string_view) noexcept;

}  // namespace tarvik::network
