/*
 * Records a dropdown choice on a copy of the selected form. The named field is looked up first
 * among the required fields, then among revealed fields under chosen options, and the copy is
 * stored back through storeForm.
 */
#include <algorithm>

#include "viewmodel/AskViewModel.h"
#include "viewmodel/FieldMatching.h"
#include "viewmodel/RevealedFields.h"

namespace tarvik::viewmodel {

namespace {

// Makes the option with `optionConst` the field's one choice, at whatever depth of its tree it stands.
bool choose(form::Property& field, const std::optional<std::string>& optionConst) {
  // A field of another kind, or one lacking the option, is left unchanged and reports false.
  if (!isKind(field, form::PropertyType::Dropdown)) return false;
  auto& options = field.dropDownItems;
  const auto chosen = std::find_if(options.begin(), options.end(),
                                   [&](const auto& option) { return sameKey(option.const_, optionConst); });
  if (chosen == options.end()) return false;
  // Every option is cleared first, so only the chosen one stays selected.
  for (auto& option : options) option.isSelected = false;
  chosen->isSelected = true;
  // The field itself is flagged too, which marks it as answered.
  field.isSelected = true;
  return true;
}

}  // namespace

void AskViewModel::didSelectDropDownItem(const form::DropdownItem& dropDownItem,
                                         const std::optional<std::string>& propertyName) {
  const auto formIndex = selectedFormIndex();
  // Both a flagged form and a flagged persona are required, and storeForm relies on this index.
  if (!formIndex || !selectedUserIndex()) return;
  auto form = forms[*formIndex];
  auto& fields = form.requiredProperties;
  const auto required = std::find_if(fields.begin(), fields.end(),
                                     [&](const auto& field) { return sameKey(field.name, propertyName); });
  if (required != fields.end()) {
    // A required match ends the search here; if its option is missing, choose changes nothing and
    // the unchanged copy is stored.
    choose(*required, dropDownItem.const_);
  } else if (propertyName) {
    changeRevealedFields(fields, *propertyName, RevealedScope::ChosenOptions,
                         [&](form::Property& field) { return choose(field, dropDownItem.const_); });
  }
  storeForm(*formIndex, std::move(form));
}

}  // namespace tarvik::viewmodel
