#include "form/TicketFormConfiguration.h"

#include <algorithm>

#include "form/FormRules.h"
#include "form/JsonValues.h"

namespace tarvik::form {
namespace {

// The member when it is an array of objects only.
const nlohmann::json* objectList(const nlohmann::json& object, std::string_view key) {
  const auto* list = json::member(object, key);
  if (list == nullptr || !list->is_array()) return nullptr;
  const bool onlyObjects =
      std::all_of(list->begin(), list->end(), [](const auto& element) { return element.is_object(); });
  return onlyObjects ? list : nullptr;
}

}  // namespace

std::optional<TicketFormConfiguration> TicketFormConfiguration::fromJson(
    const nlohmann::json& configurationJson) {
  if (!configurationJson.is_object()) return std::nullopt;
  TicketFormConfiguration configuration;
  configuration.instructions = json::stringMember(configurationJson, "instructions");

  std::vector<ConditionalFieldRule> rules;
  if (const auto* list = objectList(configurationJson, "conditionalFieldRules")) {
    rules.reserve(list->size());
    for (const auto& element : *list)
      rules.push_back(ConditionalFieldRule::fromConditionalFieldRuleJson(element));
  }
  if (const auto* list = objectList(configurationJson, "forms")) {
    // Forms of one id share its rules; a form without an id, or of an id no rule names, has none.
    const auto byId = rulesByFormId(rules);
    const FormRules none{SharedRuleList()};
    configuration.forms.reserve(list->size());
    for (const auto& element : *list) {
      const auto id = json::stringMember(element, "id");
      const auto found = id ? byId.find(*id) : byId.end();
      configuration.forms.push_back(readForm(element, found != byId.end() ? found->second : none));
    }
  }
  return configuration;
}

}  // namespace tarvik::form
