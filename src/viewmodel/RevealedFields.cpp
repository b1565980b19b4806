/*
 * Walks the tree of fields that dropdown options reveal, either to change every copy of one named
 * field in place or to collect the answered fields a ticket sends. revealsBelow only looks, so
 * changeBelow asks an option for its own record (edit) only on the paths that lead to the name. In
 * ChosenOptions scope each answered dropdown is entered through its first chosen option only, the
 * same option chosenOption returns. answeredRevealedFields starts its set of names from the form's
 * own fields, so collectAnswered skips those names and any name met earlier.
 */
#include "viewmodel/RevealedFields.h"

#include <algorithm>
#include <set>

#include "viewmodel/FieldMatching.h"

namespace tarvik::viewmodel {
namespace {

// A field is entered only when it is a dropdown and, in ChosenOptions scope, answered; any other
// field reveals nothing.
bool looksUnder(const form::Property& field, RevealedScope scope) {
  return isKind(field, form::PropertyType::Dropdown) &&
         (scope == RevealedScope::AllOptions || field.isSelected);
}

// In AllOptions scope every option counts; otherwise only a selected one.
bool looksUnder(const form::DropdownItem& option, RevealedScope scope) {
  return scope == RevealedScope::AllOptions || option.isSelected;
}

// Whether a field named `name` stands anywhere below the field's options: only then is a shared record
// worth making a copy of.
bool revealsBelow(const form::Property& field, const std::string& name, RevealedScope scope) {
  if (!looksUnder(field, scope)) return false;
  for (const auto& option : field.dropDownItems) {
    if (!looksUnder(option, scope)) continue;
    for (const auto& revealed : option.targetProperties) {
      // Depth first: a deeper field with the name is found through the revealed field's own
      // options.
      if (revealed.name == name || revealsBelow(revealed, name, scope)) return true;
    }
    // Only the first chosen option is walked. With options A and B both selected, B is never
    // looked under.
    if (scope == RevealedScope::ChosenOptions) break;
  }
  return false;
}

bool changeBelow(form::Property& field, const std::string& name, RevealedScope scope,
                 const std::function<bool(form::Property&)>& change) {
  if (!looksUnder(field, scope)) return false;
  bool changed = false;
  for (auto& option : field.dropDownItems) {
    if (!looksUnder(option, scope)) continue;
    auto& revealed = option.targetProperties;
    for (std::size_t at = 0; at < revealed.size(); ++at) {
      const bool named = revealed[at].name == name;
      // Records that neither are the field nor lead to it are passed over, so no own record is
      // made for them.
      if (!named && !revealsBelow(revealed[at], name, scope)) continue;
      // This option's own record of the field: the others that reveal it keep theirs.
      auto& own = revealed.edit(at);
      // `change` is called before `||`, so it runs on every match even after an earlier change;
      // with the operands swapped, later copies would be skipped.
      if (named) changed = change(own) || changed;
      // A matching field can itself be a dropdown that reveals another copy of the name, so the
      // walk goes on below it too.
      changed = changeBelow(own, name, scope, change) || changed;
    }
    if (scope == RevealedScope::ChosenOptions) break;
  }
  return changed;
}

}  // namespace

bool changeRevealedFields(std::vector<form::Property>& fields, const std::string& name, RevealedScope scope,
                          const std::function<bool(form::Property&)>& change) {
  bool changed = false;
  // Same order as in changeBelow: each top-level field is walked even once something has changed.
  for (auto& field : fields) changed = changeBelow(field, name, scope, change) || changed;
  return changed;
}

namespace {

// Fields: a form's own list or the list an option reveals.
template <class Fields>
void collectAnswered(const Fields& fields, std::set<std::string>& names,
                     std::vector<form::Property>& answered) {
  for (const auto& field : fields) {
    // Only an answered dropdown reveals anything; an unanswered one is not entered at any depth.
    if (!isKind(field, form::PropertyType::Dropdown) || !field.isSelected) continue;
    const auto* chosen = chosenOption(field);
    if (!chosen) continue;
    for (const auto& revealed : chosen->targetProperties) {
      // insert().second is true only the first time a name is seen. If the form itself has
      // "priority" and a chosen option reveals an answered "priority", that one is skipped.
      // Unnamed fields are never taken.
      if (revealed.isSelected && revealed.name && names.insert(*revealed.name).second) {
        answered.push_back(revealed);
      }
    }
    // An option's own answered fields are taken before the ones their choices reveal; unnamed or
    // unanswered revealed fields are still walked.
    collectAnswered(chosen->targetProperties, names, answered);
  }
}

}  // namespace

std::vector<form::Property> answeredRevealedFields(const std::vector<form::Property>& fields) {
  std::set<std::string> names;
  // Seeding with the form's own names keeps a revealed field from duplicating one the form already
  // sends.
  for (const auto& field : fields) {
    if (field.name) names.insert(*field.name);
  }
  std::vector<form::Property> answered;
  collectAnswered(fields, names, answered);
  return answered;
}

// Null when the field has no options or none is selected.
const form::DropdownItem* chosenOption(const form::Property& field) {
  const auto& options = field.dropDownItems;
  const auto chosen =
      std::find_if(options.begin(), options.end(), [](const auto& option) { return option.isSelected; });
  return chosen == options.end() ? nullptr : &*chosen;
}

}  // namespace tarvik::viewmodel
