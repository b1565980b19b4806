#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tarvik/form/DropdownItem.h"
#include "tarvik/form/Property.h"

namespace tarvik::viewmodel {

// Which dropdown options a walk through revealed fields looks under.
enum class RevealedScope {
  // The chosen option of each answered dropdown field: the fields the user sees.
  ChosenOptions,
  // Every option of every dropdown field, chosen or not: an answer carried to every copy of the field.
  AllOptions,
};

// Applies `change` to every field named `name` that the dropdown options of `fields` reveal, at every
// depth, in place. `change` says whether it changed the field; the result is whether any change was made.
bool changeRevealedFields(std::vector<form::Property>& fields, const std::string& name, RevealedScope scope,
                          const std::function<bool(form::Property&)>& change);

// The answered fields that the chosen options of the answered dropdown fields among `fields` reveal, at
// every depth, in the order the form shows them: what a ticket sends beside the form's own fields. A name
// already among `fields`, or met earlier, is taken once.
[[nodiscard]] std::vector<form::Property> answeredRevealedFields(const std::vector<form::Property>& fields);

// The first chosen option of a field, if any.
[[nodiscard]] const form::DropdownItem* chosenOption(const form::Property& field);

}  // namespace tarvik::viewmodel
