/*
 * Tracks which persona and which form are selected through each object's own isSelected flag, with
 * no separate index field. forms is a working copy of the selected persona's forms. updateForms
 * copies them in, and every selection or stored change writes the whole vector back through
 * storeFormsInSelectedUser. Personas are shared pointers, so setting their flags changes the
 * host's objects. Choosing by persona goes through getIndexOf, which matches on API key and
 * connector id.
 */
#include "viewmodel/AskViewModel.h"

#include <algorithm>

namespace tarvik::viewmodel {

AskViewModel::AskViewModel(std::vector<std::shared_ptr<Persona>> userTypes, MenuBarType menuBarType,
                           std::shared_ptr<FormSettings> commonOptions)
    : userTypes(std::move(userTypes)), commonOptions(std::move(commonOptions)), menuBarType_(menuBarType) {
  // Fills forms from whichever persona already carries the selected flag.
  updateForms();
}

bool AskViewModel::isFormSelected() const {
  return std::any_of(forms.begin(), forms.end(), [](const auto& form) { return form.isSelected; });
}

std::optional<form::Form> AskViewModel::selectedForm() const {
  const auto index = selectedFormIndex();
  if (!index) return std::nullopt;
  // Returns a copy, so editing it leaves forms untouched.
  return forms[*index];
}

std::shared_ptr<Persona> AskViewModel::selectedUser() const {
  const auto index = selectedUserIndex();
  // When several personas are flagged, the first one wins.
  return index ? userTypes[*index] : nullptr;
}

// By the flag, not the id: forms without ids, or sharing one, must not take another form's answers.
std::optional<std::size_t> AskViewModel::selectedFormIndex() const {
  const auto found =
      std::find_if(forms.begin(), forms.end(), [](const auto& form) { return form.isSelected; });
  if (found == forms.end()) return std::nullopt;
  return static_cast<std::size_t>(found - forms.begin());
}

std::optional<std::size_t> AskViewModel::selectedUserIndex() const {
  const auto found = std::find_if(userTypes.begin(), userTypes.end(),
                                  [](const auto& userType) { return userType->isSelected; });
  if (found == userTypes.end()) return std::nullopt;
  return static_cast<std::size_t>(found - userTypes.begin());
}

std::optional<std::size_t> AskViewModel::getIndexOf(const Persona& userType) const {
  const auto found = std::find_if(userTypes.begin(), userTypes.end(), [&](const auto& candidate) {
    // Both keys must match; two personas with the same API key but different connector ids are
    // distinct.
    return candidate->apiKey == userType.apiKey && candidate->connectorId == userType.connectorId;
  });
  if (found == userTypes.end()) return std::nullopt;
  return static_cast<std::size_t>(found - userTypes.begin());
}

void AskViewModel::updateForms() {
  const auto user = selectedUser();
  // A copy: later edits land in forms and reach the persona only when written back.
  forms = user ? user->forms : std::vector<form::Form>{};
}

// By the form itself, not its id: forms without ids, or sharing one, are told apart by what they hold.
// The choice may come from a copy made before the flags last changed, so the flag plays no part.
void AskViewModel::didSelectForm(const std::optional<form::Form>& selectedForm) {
  std::optional<std::size_t> index;
  if (selectedForm) {
    // Each form is taken by value so its flag can be overwritten with the wanted form's flag
    // before comparing, without touching forms. A choice copied while unselected therefore still
    // matches the stored form that is now selected.
    const auto found = std::find_if(forms.begin(), forms.end(), [&](form::Form form) {
      form.isSelected = selectedForm->isSelected;
      return form == *selectedForm;
    });
    if (found != forms.end()) index = static_cast<std::size_t>(found - forms.begin());
  }
  // When there is no argument or no match, the nullopt index clears every form's selection.
  selectForm(index);
}

void AskViewModel::didSelectUserType(const Persona& userType) {
  const auto index = getIndexOf(userType);
  // An unknown persona leaves the current selection as it is.
  if (!index) return;
  // Clearing every flag first leaves exactly one persona selected.
  for (const auto& candidate : userTypes) candidate->isSelected = false;
  userTypes[*index]->isSelected = true;
  // forms now holds the newly selected persona's forms.
  updateForms();
}

void AskViewModel::selectForm(std::optional<std::size_t> index) {
  // Without a selected persona there is nowhere to store the flags, so nothing changes.
  if (!selectedUserIndex()) return;
  for (auto& form : forms) form.isSelected = false;
  // An index past the end leaves all forms unselected; for example, index 3 with 2 forms.
  if (index && *index < forms.size()) forms[*index].isSelected = true;
  storeFormsInSelectedUser();
}

void AskViewModel::storeForm(std::size_t formIndex, form::Form form) {
  // formIndex must be in range; it is not checked here, and callers pass selectedFormIndex.
  forms[formIndex] = std::move(form);
  storeFormsInSelectedUser();
}

void AskViewModel::storeFormsInSelectedUser() {
  // The whole vector replaces the persona's forms.
  if (const auto user = selectedUser()) user->forms = forms;
}

}  // namespace tarvik::viewmodel
