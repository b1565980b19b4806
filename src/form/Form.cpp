#include "tarvik/form/Form.h"

#include <span>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "form/JsonValues.h"

namespace tarvik::form {
namespace {

// The first rule for each form id and value, so that matching every option stays one look-up each.
class RuleIndex {
 public:
  explicit RuleIndex(const std::vector<ConditionalFieldRule>& rules) {
    for (std::size_t at = 0; at < rules.size(); ++at) {
      firstRule_.try_emplace(Key{rules[at].formId, rules[at].value}, at);
    }
  }

  // The position of the rule an option triggers.
  [[nodiscard]] std::optional<std::size_t> ruleFor(const DropdownItem& option) const {
    const auto found = firstRule_.find(Key{option.formId, option.const_});
    if (found == firstRule_.end()) return std::nullopt;
    return found->second;
  }

 private:
  using Key = std::pair<std::optional<std::string>, std::optional<std::string>>;
  struct KeyHash {
    std::size_t operator()(const Key& key) const noexcept {
      const std::hash<std::optional<std::string>> hash;
      return hash(key.first) * 31 + hash(key.second);
    }
  };
  std::unordered_map<Key, std::size_t, KeyHash> firstRule_;
};

}  // namespace

Form Form::fromFormJson(const nlohmann::json& formJson,
                        const std::vector<ConditionalFieldRule>& conditionalFieldRules) {
  Form form;
  form.id = json::stringMember(formJson, "id");
  form.isDefault = json::boolMember(formJson, "is_default");
  form.title = json::stringMember(formJson, "title");
  form.type = json::stringMember(formJson, "type");
  for (const auto& rule : conditionalFieldRules) {
    if (rule.formId == form.id) form.conditionalFieldRules.push_back(rule);
  }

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
  for (const auto& field : form.properties) {
    if (requiredNames.contains(*field.name)) form.requiredProperties.push_back(field);
  }

  // Every option that reveals a field refers to one shared record of it, and every option that triggers
  // the same rule to one list: a form costs memory once per field, not once per option.
  std::unordered_set<std::string_view> selected;
  for (const auto& rule : form.conditionalFieldRules) selected.insert(rule.select.begin(), rule.select.end());
  std::vector<Property> revealed;
  for (const auto& field : form.properties) {
    if (selected.contains(*field.name)) revealed.push_back(field);
  }
  const SharedPropertyList revealable(std::move(revealed));
  const RuleIndex rules(conditionalFieldRules);
  std::unordered_map<std::size_t, const DropdownItem*> firstOptionOfRule;
  for (auto& field : form.requiredProperties) {
    if (field.propertyType != PropertyType::Dropdown) continue;
    for (auto& option : field.dropDownItems) {
      const auto rule = rules.ruleFor(option);
      if (!rule) continue;
      const auto [first, isFirst] = firstOptionOfRule.try_emplace(*rule, &option);
      if (isFirst) {
        option.addTargetProperties(std::span(conditionalFieldRules).subspan(*rule, 1), revealable);
      } else {
        option.targetConditionalFieldRule = first->second->targetConditionalFieldRule;
        option.targetProperties = first->second->targetProperties;
      }
    }
  }
  return form;
}

Form Form::getEmptyForm() {
  return fromFormJson(nlohmann::json{{"id", "--"}, {"title", "--"}}, {});
}

}  // namespace tarvik::form
