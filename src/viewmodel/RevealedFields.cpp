#include "viewmodel/RevealedFields.h"

#include <algorithm>
#include <set>

#include "viewmodel/FieldMatching.h"

namespace tarvik::viewmodel {

bool changeRevealedFields(std::vector<form::Property>& fields, const std::string& name, RevealedScope scope,
                          const std::function<bool(form::Property&)>& change) {
  const bool chosenOnly = scope == RevealedScope::ChosenOptions;
  bool changed = false;
  for (auto& field : fields) {
    if (!isKind(field, form::PropertyType::Dropdown) || (chosenOnly && !field.isSelected)) continue;
    for (auto& option : field.dropDownItems) {
      if (chosenOnly && !option.isSelected) continue;
      for (auto& revealed : option.targetProperties) {
        if (revealed.name == name) changed = change(revealed) || changed;
      }
      changed = changeRevealedFields(option.targetProperties, name, scope, change) || changed;
      if (chosenOnly) break;
    }
  }
  return changed;
}

namespace {

void collectAnswered(const std::vector<form::Property>& fields, std::set<std::string>& names,
                     std::vector<form::Property>& answered) {
  for (const auto& field : fields) {
    if (!isKind(field, form::PropertyType::Dropdown) || !field.isSelected) continue;
    const auto* chosen = chosenOption(field);
    if (!chosen) continue;
    for (const auto& revealed : chosen->targetProperties) {
      if (revealed.isSelected && revealed.name && names.insert(*revealed.name).second) {
        answered.push_back(revealed);
      }
    }
    collectAnswered(chosen->targetProperties, names, answered);
  }
}

}  // namespace

std::vector<form::Property> answeredRevealedFields(const std::vector<form::Property>& fields) {
  std::set<std::string> names;
  for (const auto& field : fields) {
    if (field.name) names.insert(*field.name);
  }
  std::vector<form::Property> answered;
  collectAnswered(fields, names, answered);
  return answered;
}

const form::DropdownItem* chosenOption(const form::Property& field) {
  const auto& options = field.dropDownItems;
  const auto chosen =
      std::find_if(options.begin(), options.end(), [](const auto& option) { return option.isSelected; });
  return chosen == options.end() ? nullptr : &*chosen;
}

}  // namespace tarvik::viewmodel
