/*
 * Builds dropdown options from JSON and provides helpers that work on lists of them. Options are
 * matched by their const value, and an option with no const matches nothing. The tree of nested
 * options is built by buildDropdownTree from delimited titles, and updateTitle cuts a title down
 * to its last path component. An option can be linked to a conditional rule of its own form whose
 * value equals its const, and that rule's select list picks out which form properties the option
 * reveals.
 */
#include "tarvik/form/DropdownItem.h"

#include <algorithm>

#include "form/DropdownTreeBuilder.h"
#include "form/JsonValues.h"
#include "form/PathComponents.h"

namespace tarvik::form {

DropdownItem DropdownItem::fromDropdownJson(const nlohmann::json& dropdownJson,
                                            std::optional<std::string> formId) {
  DropdownItem item;
  item.const_ = json::stringMember(dropdownJson, "const");
  item.title = json::stringMember(dropdownJson, "title");
  item.formId = std::move(formId);
  return item;
}

DropdownItem DropdownItem::getEmptyDropDown() {
  // A placeholder whose const and title are both "--" and which belongs to no form.
  return fromDropdownJson(nlohmann::json{{"const", "--"}, {"title", "--"}}, std::nullopt);
}

std::vector<DropdownItem> DropdownItem::getDropdownItems(std::vector<DropdownItem> dropDownOptions,
                                                         std::string_view delimeter) {
  return buildDropdownTree(std::move(dropDownOptions), delimeter);
}

namespace {

// An option without a const has no value the service would know: it is never the same as another option.
bool sameConst(const DropdownItem& a, const DropdownItem& b) {
  return a.const_ && a.const_ == b.const_;
}

}  // namespace

std::optional<DropdownItem> DropdownItem::getDropDownItem(const DropdownItem& dropDownItem,
                                                          const std::vector<DropdownItem>& dropDownItems) {
  const auto found = std::find_if(dropDownItems.begin(), dropDownItems.end(),
                                  [&](const DropdownItem& item) { return sameConst(item, dropDownItem); });
  // The first match in list order is returned as a copy.
  if (found == dropDownItems.end()) return std::nullopt;
  return *found;
}

std::vector<DropdownItem> DropdownItem::remove(const std::vector<DropdownItem>& mainDropDownItems,
                                               std::vector<DropdownItem> from) {
  // Each main option removes at most one option of equal const from `from`, the first one found;
  // e.g. main [A] and from [A, A, B] give [A, B].
  for (const auto& node : mainDropDownItems) {
    const auto found = std::find_if(from.begin(), from.end(),
                                    [&](const DropdownItem& item) { return sameConst(item, node); });
    if (found != from.end()) from.erase(found);
  }
  return from;
}

bool DropdownItem::operator==(const DropdownItem&) const = default;

void DropdownItem::updateTitle(std::string_view delimeter) {
  if (!title) return;
  const auto label = lastPathComponent(*title, delimeter);
  // When the title has no last component it becomes empty rather than staying whole.
  if (!label) {
    title->clear();
    return;
  }
  // Cut in place: the label is a view into the title itself.
  const auto begin = static_cast<std::size_t>(label->data() - title->data());
  // The tail is erased first so that begin still points at the label; e.g. for "Fruit/Apple" with
  // the label "Apple" at offset 6, erase(11) removes nothing and erase(0, 6) leaves "Apple".
  title->erase(begin + label->size());
  title->erase(0, begin);
}

void DropdownItem::addTargetProperties(std::span<const ConditionalFieldRule> conditionalFieldRules,
                                       const SharedPropertyList& properties) {
  const auto rule = std::find_if(
      conditionalFieldRules.begin(), conditionalFieldRules.end(), [&](const ConditionalFieldRule& candidate) {
        // A rule of no form belongs to none, not to every form without an id.
        return candidate.formId && candidate.formId == formId && candidate.value == const_;
      });
  if (rule == conditionalFieldRules.end()) {
    // Without a matching rule, any rule linked earlier is dropped.
    targetConditionalFieldRule.reset();
    return;
  }
  // The rule is copied, so the option does not depend on the storage behind the span.
  targetConditionalFieldRule = std::make_shared<const ConditionalFieldRule>(*rule);
  std::vector<std::size_t> revealed;
  std::size_t at = 0;
  for (const auto& property : properties) {
    // A property counts only if it has a name, belongs to this option's form and is named in the
    // rule's select list.
    if (property.name && property.formId == formId &&
        std::find(rule->select.begin(), rule->select.end(), *property.name) != rule->select.end()) {
      revealed.push_back(at);
    }
    // at advances for every property, matched or not, so it stays the property's position in
    // `properties` for picking.
    ++at;
  }
  targetProperties = SharedPropertyList::picking(properties, revealed);
}

}  // namespace tarvik::form
