/*
 * Reads one conditional-field rule from a JSON object, member by member, through the shared JSON
 * readers.
 */
#include "tarvik/form/ConditionalFieldRule.h"

#include "form/JsonValues.h"

namespace tarvik::form {

ConditionalFieldRule ConditionalFieldRule::fromConditionalFieldRuleJson(
    const nlohmann::json& conditionalFieldRuleJson) {
  const auto& object = conditionalFieldRuleJson;
  ConditionalFieldRule rule;
  rule.field = json::stringMember(object, "field");
  rule.value = json::stringMember(object, "value");
  // A missing select list becomes empty, so later lookups in it need no separate check; requireds
  // is read the same way.
  rule.select = json::stringArrayMember(object, "select").value_or(std::vector<std::string>{});
  rule.formId = json::integerTextMember(object, "formId");
  rule.dirty = json::boolMember(object, "dirty");
  rule.requireds = json::stringArrayMember(object, "requireds").value_or(std::vector<std::string>{});
  rule.index = json::integerMember(object, "index");
  rule.valueText = json::stringMember(object, "valueText");
  rule.fieldsText = json::stringMember(object, "fieldsText");
  rule.selected = json::boolMember(object, "selected");
  return rule;
}

}  // namespace tarvik::form
