/*
 * Reads one member of a JSON object with kind checks, going through `member` so that a receiver
 * that is no object, or a missing key, reads as null or absent before any kind is tested. Each
 * typed reader then accepts only its own JSON kind and returns a copy, a flag or a number, so a
 * caller never sees an exception from a mistyped configuration.
 */
#include "form/JsonValues.h"

namespace tarvik::form::json {

const nlohmann::json* member(const nlohmann::json& object, std::string_view key) {
  if (!object.is_object()) return nullptr;
  const auto found = object.find(key);
  return found == object.end() ? nullptr : &*found;
}

std::optional<std::string> stringMember(const nlohmann::json& object, std::string_view key) {
  const auto* value = member(object, key);
  if (value == nullptr || !value->is_string()) return std::nullopt;
  return value->get_ref<const std::string&>();
}

bool boolMember(const nlohmann::json& object, std::string_view key) {
  const auto* value = member(object, key);
  return value != nullptr && value->is_boolean() && value->get<bool>();
}

std::optional<std::int64_t> integerMember(const nlohmann::json& object, std::string_view key) {
  const auto* value = member(object, key);
  if (value == nullptr) return std::nullopt;
  // Unsigned is tested before signed because nlohmann reports a parsed non-negative integer as
  // both; a value above INT64_MAX, such as 18446744073709551615, reads as absent instead of
  // wrapping negative.
  if (value->is_number_unsigned()) {
    const auto number = value->get<std::uint64_t>();
    if (number > static_cast<std::uint64_t>(INT64_MAX)) return std::nullopt;
    return static_cast<std::int64_t>(number);
  }
  if (value->is_number_integer()) return value->get<std::int64_t>();
  return std::nullopt;
}

std::optional<std::string> integerTextMember(const nlohmann::json& object, std::string_view key) {
  const auto* value = member(object, key);
  if (value == nullptr) return std::nullopt;
  // Unlike `integerMember`, the text keeps the whole unsigned range; a float such as 3.0 still
  // reads as absent.
  if (value->is_number_unsigned()) return std::to_string(value->get<std::uint64_t>());
  if (value->is_number_integer()) return std::to_string(value->get<std::int64_t>());
  return std::nullopt;
}

std::optional<std::vector<std::string>> stringArrayMember(const nlohmann::json& object,
                                                          std::string_view key) {
  const auto* value = member(object, key);
  if (value == nullptr || !value->is_array()) return std::nullopt;
  std::vector<std::string> texts;
  texts.reserve(value->size());
  for (const auto& element : *value) {
    // One non-string element voids the whole array: ["a", 1] reads as absent, not as ["a"].
    if (!element.is_string()) return std::nullopt;
    texts.push_back(element.get_ref<const std::string&>());
  }
  return texts;
}

}  // namespace tarvik::form::json
