#include "tarvik/form/Form.h"

#include <span>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "form/FormRules.h"
#include "form/JsonValues.h"

namespace tarvik::form {

FormRules::FormRules(SharedRuleList rules) : rules_(std::move(rules)) {
  for (std::size_t at = 0; at < rules_.size(); ++at) {
    if (const auto& value = rules_[at].value) {
      firstRuleOfValue_.try_emplace(*value, at);
    } else if (!firstRuleWithoutValue_) {
      firstRuleWithoutValue_ = at;
    }
  }
}

std::optional<std::size_t> FormRules::firstRuleFor(const std::optional<std::string>& value) const {
  if (!value) return firstRuleWithoutValue_;
  const auto found = firstRuleOfValue_.find(*value);
  if (found == firstRuleOfValue_.end()) return std::nullopt;
  return found->second;
}

std::unordered_map<std::string, FormRules> rulesByFormId(const std::vector<ConditionalFieldRule>& rules) {
  std::unordered_map<std::string, std::vector<ConditionalFieldRule>> grouped;
  for (const auto& rule : rules) {
    if (rule.formId) grouped[*rule.formId].push_back(rule);
  }
  std::unordered_map<std::string, FormRules> byId;
  byId.reserve(grouped.size());
  for (auto& [id, own] : grouped) byId.try_emplace(id, SharedRuleList(std::move(own)));
  return byId;
}

Form Form::fromFormJson(const nlohmann::json& formJson,
                        const std::vector<ConditionalFieldRule>& conditionalFieldRules) {
  std::vector<ConditionalFieldRule> own;
  if (const auto id = json::stringMember(formJson, "id")) {
    for (const auto& rule : conditionalFieldRules) {
      if (rule.formId == id) own.push_back(rule);
    }
  }
  return readForm(formJson, FormRules(SharedRuleList(std::move(own))));
}

Form readForm(const nlohmann::json& formJson, const FormRules& rules) {
  Form form;
  form.id = json::stringMember(formJson, "id");
  form.isDefault = json::boolMember(formJson, "is_default");
  form.title = json::stringMember(formJson, "title");
  form.type = json::stringMember(formJson, "type");
  form.conditionalFieldRules = rules.rules();

  const auto order = json::stringArrayMember(formJson, "ui:order");
  const auto* fields = json::member(formJson, "properties");
  if (!order || fields == nullptr || !fields->is_object()) return form;
  for (const auto& [name, field] : fields->items()) form.allPropertyList.push_back(name);
  // A name the order repeats is one field all the same.
  std::unordered_set<std::string_view> placed;
  for (const auto& name : *order) {
    const auto* field = json::member(*fields, name);
    if (field != nullptr && field->is_object() && placed.insert(name).second) {
      form.properties.push_back(Property::fromPropertyJson(*field, name, form.id));
    }
  }

  const auto required = json::stringArrayMember(formJson, "required");
  if (!required) return form;
  const std::unordered_set<std::string> requiredNames(required->begin(), required->end());
  const auto isRequired = [&](const Property& field) { return requiredNames.contains(*field.name); };
  const auto copyRequired = [&] {
    // The copies share their option lists with the fields among all fields.
    for (const auto& field : form.properties) {
      if (isRequired(field)) form.requiredProperties.push_back(field);
    }
  };
  if (form.conditionalFieldRules.empty()) {
    copyRequired();
    return form;
  }

  // Every option that reveals a field refers to one shared record of it, and every option that triggers
  // the same rule to one list: a form costs memory once per field, not once per option. The options of
  // the required dropdown fields learn what they reveal before those fields are copied among the required
  // ones, so both copies of a field share one option list.
  std::unordered_set<std::string_view> selected;
  for (const auto& rule : form.conditionalFieldRules) selected.insert(rule.select.begin(), rule.select.end());
  std::vector<Property> revealed;
  for (const auto& field : form.properties) {
    if (selected.contains(*field.name)) revealed.push_back(field);
  }
  const SharedPropertyList revealable(std::move(revealed));
  const auto ruleList = form.conditionalFieldRules.span();
  std::unordered_map<std::size_t, const DropdownItem*> firstOptionOfRule;
  for (auto& field : form.properties) {
    if (field.propertyType != PropertyType::Dropdown || !isRequired(field)) continue;
    for (auto& option : field.dropDownItems) {
      const auto rule = rules.firstRuleFor(option.const_);
      if (!rule) continue;
      const auto [first, isFirst] = firstOptionOfRule.try_emplace(*rule, &option);
      if (isFirst) {
        option.addTargetProperties(ruleList.subspan(*rule, 1), revealable);
      } else {
        option.targetConditionalFieldRule = first->second->targetConditionalFieldRule;
        option.targetProperties = first->second->targetProperties;
      }
    }
  }
  copyRequired();
  return form;
}

Form Form::getEmptyForm() {
  return fromFormJson(nlohmann::json{{"id", "--"}, {"title", "--"}}, {});
}

}  // namespace tarvik::form
