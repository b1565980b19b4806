#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

// Type-strict reads of one member of a configuration object: a member counts only when its JSON value has
// the expected kind, and anything else (a missing member, another kind, a receiver that is no object) reads
// as absent. None of them throws.
namespace tarvik::form::json {

// The member, or null when the receiver is no object or has no such member.
[[nodiscard]] const nlohmann::json* member(const nlohmann::json& object, std::string_view key);
[[nodiscard]] std::optional<std::string> stringMember(const nlohmann::json& object, std::string_view key);
// False unless the member is a JSON boolean that is true.
[[nodiscard]] bool boolMember(const nlohmann::json& object, std::string_view key);
[[nodiscard]] std::optional<std::int64_t> integerMember(const nlohmann::json& object, std::string_view key);
// An integer member as its plain decimal text.
[[nodiscard]] std::optional<std::string> integerTextMember(const nlohmann::json& object,
                                                           std::string_view key);
// An array whose every element is a string; any other value reads as absent.
[[nodiscard]] std::optional<std::vector<std::string>> stringArrayMember(const nlohmann::json& object,
                                                                        std::string_view key);

}  // namespace tarvik::form::json
