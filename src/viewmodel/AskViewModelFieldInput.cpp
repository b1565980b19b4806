/*
 * Takes a whole edited field from the screen, writes it into a copy of the selected form, then
 * stores that copy. It also keeps the e-mail, subject and description mirrors in step, so
 * getInputText returns what was last stored.
 */
#include <algorithm>

#include "viewmodel/AskViewModel.h"
#include "viewmodel/FieldMatching.h"
#include "viewmodel/RevealedFields.h"

namespace tarvik::viewmodel {

using form::PropertyType;

void AskViewModel::update(const form::Property& property) {
  const auto formIndex = selectedFormIndex();
  if (!formIndex || !selectedUserIndex()) {
    // The question typed before a form is chosen.
    if (isKind(property, PropertyType::TextDescription)) textDescription = property.value;
    return;
  }
  auto form = forms[*formIndex];
  auto& fields = form.requiredProperties;
  const auto required = std::find_if(fields.begin(), fields.end(),
                                     [&](const auto& field) { return sameKey(field.name, property.name); });
  if (required == fields.end()) {
    // A revealed field: every copy of it, under every option at every depth, takes the answer.
    const bool stored =
        property.name &&
        changeRevealedFields(fields, *property.name, RevealedScope::AllOptions, [&](form::Property& field) {
          field = property;
          return true;
        });
    if (stored) storeForm(*formIndex, std::move(form));
    return;
  }
  // The incoming field replaces the required one whole; a dropdown has its options cleared first.
  auto stored = property;
  if (property.propertyType) {
    switch (*property.propertyType) {
      case PropertyType::Email:
        emailText = property.value;
        break;
      case PropertyType::Subject:
        subjectText = property.value;
        break;
      case PropertyType::TextDescription:
        textDescription = property.value;
        break;
      case PropertyType::Dropdown:
        // A choice is recorded through didSelectDropDownItem; here a dropdown field can only be cleared.
        if (property.isSelected) return;
        // Clearing every option leaves an unflagged dropdown field with no chosen option.
        for (auto& option : stored.dropDownItems) option.isSelected = false;
        break;
      case PropertyType::Boolean:
      case PropertyType::Attachment:
      case PropertyType::Others:
        break;
    }
  }
  *required = std::move(stored);
  storeForm(*formIndex, std::move(form));
}

std::optional<std::string> AskViewModel::getInputText(const form::Property& property) const {
  if (isKind(property, PropertyType::Email)) return emailText;
  if (isKind(property, PropertyType::Subject)) return subjectText;
  if (isKind(property, PropertyType::TextDescription)) return textDescription;
  return std::nullopt;
}

}  // namespace tarvik::viewmodel
