#include <algorithm>

#include "viewmodel/AskViewModel.h"
#include "viewmodel/FieldMatching.h"

namespace tarvik::viewmodel {

using form::PropertyType;

namespace {

// A field the user has answered, or begun to: its text is kept even while it fails its check.
bool isAnswered(const form::Property& field) {
  return field.isSelected || (field.value && !field.value->empty());
}

}  // namespace

// Fills the fields the user has not answered from the host's initial context. A value counts only when it
// suits the field: a text for a text field, one of its option consts for a dropdown, true or false for a
// switch.
void AskViewModel::setInitialContextValue(form::SharedPropertyList properties) {
  const auto& context = commonOptions->initialContext;
  for (const auto& field : properties) {
    if (!field.name || !context.contains(*field.name)) continue;
    const auto& first = *std::find_if(properties.begin(), properties.end(),
                                      [&](const auto& candidate) { return candidate.name == field.name; });
    if (isAnswered(first)) continue;
    const auto& value = context[*field.name];
    if (isKind(first, PropertyType::Dropdown)) {
      if (!value.is_string()) continue;
      const auto text = value.get<std::string>();
      const auto& options = first.dropDownItems;
      const auto option = std::find_if(options.begin(), options.end(),
                                       [&](const auto& candidate) { return candidate.const_ == text; });
      if (option != options.end()) didSelectDropDownItem(*option, field.name);
      continue;
    }
    auto answer = field;
    if (isKind(first, PropertyType::Boolean)) {
      if (!value.is_boolean()) continue;
      answer.booleanValue = value.get<bool>();
    } else {
      if (!value.is_string()) continue;
      answer.value = value.get<std::string>();
    }
    answer.isSelected = true;
    update(answer);
  }
}

}  // namespace tarvik::viewmodel
