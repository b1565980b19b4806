#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "tarvik/form/ConditionalFieldRule.h"
#include "tarvik/form/SharedPropertyList.h"

namespace tarvik::form {

struct Property;

// One option of a dropdown field and, in a field whose option titles are paths, one node of its option tree.
// The tree lives in the field's flat option list and is linked by consts only: every node's const is unique
// within its field, `parentDropDownConst` names the parent (absent at the top level) and
// `subDropDownConstArr` the children in list order.
struct DropdownItem {
  // Reads one element of a field's "oneOf"; never fails: "const" and "title" count only as JSON strings.
  [[nodiscard]] static DropdownItem fromDropdownJson(const nlohmann::json& dropdownJson,
                                                     std::optional<std::string> formId);
  // The "--" option that stands for no choice.
  [[nodiscard]] static DropdownItem getEmptyDropDown();

  // Turns options whose titles are paths joined by `delimeter` into the field's finished option list: every
  // option once, in the given order, with its links and a title cut to its last level; a made-up parent (not
  // optional, with a const of its own) stands in front of its first child wherever two or more options share
  // a path that no option names. A made-up parent's const, and that of an option with no const or with an
  // earlier option's const, is a text that no option of the field has ("#group-<n>", "#option-<n>").
  [[nodiscard]] static std::vector<DropdownItem> getDropdownItems(std::vector<DropdownItem> dropDownOptions,
                                                                  std::string_view delimeter);
  // The first entry of the list whose const equals the option's const; an absent const matches nothing.
  [[nodiscard]] static std::optional<DropdownItem> getDropDownItem(
      const DropdownItem& dropDownItem, const std::vector<DropdownItem>& dropDownItems);
  // The list less, for each of `mainDropDownItems` in turn, the first still present entry with an equal
  // const (an absent const matches nothing).
  [[nodiscard]] static std::vector<DropdownItem> remove(const std::vector<DropdownItem>& mainDropDownItems,
                                                        std::vector<DropdownItem> from);

  // Every member equal (the rule by the shared copy it points to).
  [[nodiscard]] bool operator==(const DropdownItem& other) const;

  // Cuts the title to its label: the last non-empty level of the path, trimmed of blanks and tabs (an empty
  // text when no level has any). An absent title stays absent.
  void updateTitle(std::string_view delimeter);

  // Takes the first rule of the option's form whose value is the option's const (absent when none matches;
  // a rule without a form id matches no option)
  // and, when one matched, the fields of the same form, in the given order, that the rule's select list
  // names: the records of `properties`, shared, not copies.
  void addTargetProperties(std::span<const ConditionalFieldRule> conditionalFieldRules,
                           const SharedPropertyList& properties);

  // The option's value: what a ticket sends. (`const` in the configuration.)
  std::optional<std::string> const_;
  std::optional<std::string> title;
  std::optional<std::string> formId;
  bool isSelected = false;
  // True exactly when the node has children.
  bool containsSubDropDown = false;
  // False only for a made-up parent, which cannot itself be chosen.
  bool isOptional = true;
  std::optional<std::string> parentDropDownConst;
  std::vector<std::string> subDropDownConstArr;
  // The rule this option's value triggers, or null. Rules never change once read, and every option of a
  // large field carries this member, so it holds a shared, read-only copy rather than the record inline.
  std::shared_ptr<const ConditionalFieldRule> targetConditionalFieldRule;
  // The fields that choosing this option reveals; shared with every other option that reveals them.
  SharedPropertyList targetProperties;
};

}  // namespace tarvik::form

// A field holds options and an option holds fields: whoever includes one record gets both complete.
#include "tarvik/form/Property.h"
