#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "tarvik/form/Form.h"

namespace tarvik::form {

// The rules of one form id, shared by every form of that id, with the first rule of each value found in
// one look-up: matching every option of a form stays one look-up each.
class FormRules {
 public:
  explicit FormRules(SharedRuleList rules);

  [[nodiscard]] const SharedRuleList& rules() const { return rules_; }
  // The position in `rules()` of the first rule whose value is `value` (absent matches absent).
  [[nodiscard]] std::optional<std::size_t> firstRuleFor(const std::optional<std::string>& value) const;

 private:
  SharedRuleList rules_;
  std::unordered_map<std::string, std::size_t> firstRuleOfValue_;
  std::optional<std::size_t> firstRuleWithoutValue_;
};

// The rules of each form id, in configuration order. A rule without a form id belongs to no form.
[[nodiscard]] std::unordered_map<std::string, FormRules> rulesByFormId(
    const std::vector<ConditionalFieldRule>& rules);

// Reads one element of the configuration's "forms" given the rules of its id (none for a form without one).
[[nodiscard]] Form readForm(const nlohmann::json& formJson, const FormRules& rules);

}  // namespace tarvik::form
