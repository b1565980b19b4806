#include "tarvik/form/Form.h"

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

  // The rule an option triggers, as a list of at most one.
  [[nodiscard]] std::span<const ConditionalFieldRule> ruleFor(
      const DropdownItem& option, const std::vector<ConditionalFieldRule>& rules) const {
    const auto found = firstRule_.find(Key{option.formId, option.const_});
    if (found == firstRule_.end()) return {};
    return std::span(rules).subspan(found->second, 1);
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
  for (const auto& name : *order) {
    const auto* field = json::member(*fields, name);
    if (field != nullptr && field->is_object()) {
      form.properties.push_back(Property::fromPropertyJson(*field, name, form.id));
    }
  }

  const auto required = json::stringArrayMember(formJson, "required");
  if (!required) return form;
  const std::unordered_set<std::string> requiredNames(required->begin(), required->end());
  std::unordered_map<std::string, std::size_t> firstField;
  for (std::size_t at = 0; at < form.properties.size(); ++at)
    firstField.try_emplace(*form.properties[at].name, at);
  for (const auto& name : *order) {
    if (!requiredNames.contains(name)) continue;
    if (const auto found = firstField.find(name); found != firstField.end()) {
      form.requiredProperties.push_back(form.properties[found->second]);
    }
  }

  const RuleIndex rules(conditionalFieldRules);
  for (auto& field : form.requiredProperties) {
    if (field.propertyType != PropertyType::Dropdown) continue;
    for (auto& option : field.dropDownItems) {
      option.addTargetProperties(rules.ruleFor(option, conditionalFieldRules), form.properties);
    }
  }
  return form;
}

Form Form::getEmptyForm() {
  return fromFormJson(nlohmann::json{{"id", "--"}, {"title", "--"}}, {});
}

}  // namespace tarvik::form
