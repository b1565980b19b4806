#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace tarvik::form {

// One conditional field rule of the ticket-form configuration: choosing the option whose const is `value`,
// in the form `formId`, reveals the fields named in `select`. The other fields are carried, never read.
struct ConditionalFieldRule {
  // Reads one element of the configuration's "conditionalFieldRules"; never fails. The configuration gives
  // "formId" as a number while forms carry their id as text, so it is kept as its decimal text.
  [[nodiscard]] static ConditionalFieldRule fromConditionalFieldRuleJson(
      const nlohmann::json& conditionalFieldRuleJson);

  [[nodiscard]] bool operator==(const ConditionalFieldRule& other) const = default;

  std::optional<std::string> field;
  std::optional<std::string> value;
  std::vector<std::string> select;
  std::optional<std::string> formId;
  bool dirty = false;
  std::vector<std::string> requireds;
  std::optional<std::int64_t> index;
  std::optional<std::string> valueText;
  std::optional<std::string> fieldsText;
  bool selected = false;
};

}  // namespace tarvik::form
