#include "viewmodel/RevealedFields.h"

#include <algorithm>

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

const form::DropdownItem* chosenOption(const form::Property& field) {
  const auto& options = field.dropDownItems;
  const auto chosen =
      std::find_if(options.begin(), options.end(), [](const auto& option) { return option.isSelected; });
  return chosen == options.end() ? nullptr : &*chosen;
}

}  // namespace tarvik::viewmodel
