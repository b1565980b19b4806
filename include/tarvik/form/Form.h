#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tarvik/form/ConditionalFieldRule.h"
#include "tarvik/form/Property.h"
#include "tarvik/form/SharedRuleList.h"

namespace tarvik::form {

// One ticket form of the service's ticket-form configuration.
struct Form {
  // Reads one element of the configuration's "forms", given every rule of the configuration; never fails.
  // The fields are those that "ui:order" names, in its order; only the options of the required dropdown
  // fields carry the fields they reveal (the same options among all fields and among the required ones).
  [[nodiscard]] static Form fromFormJson(const nlohmann::json& formJson,
                                         const std::vector<ConditionalFieldRule>& conditionalFieldRules);
  // The "--" form that stands for no choice.
  [[nodiscard]] static Form getEmptyForm();

  // Every member equal.
  [[nodiscard]] bool operator==(const Form& other) const = default;

  std::optional<std::string> id;
  std::optional<std::string> title;
  std::optional<std::string> type;
  std::vector<Property> properties;
  std::vector<Property> requiredProperties;
  // The configuration's rules of this form, in configuration order: those whose form id is present and
  // equals this form's (a form without an id has none). Shared with every other form of the same id.
  SharedRuleList conditionalFieldRules;
  bool isSelected = false;
  bool isDefault = false;
  // Every key of "properties", named by "ui:order" or not; a set of names (its order means nothing).
  std::vector<std::string> allPropertyList;
};

}  // namespace tarvik::form
