#pragma once

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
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

// A dropdown field's options: a list with the value semantics of std::vector whose copies share one
// block until one of them is changed. A form holds each required field twice (among all its fields and
// among the required ones); a field of ten thousand options would otherwise be copied on every read of
// a configuration. Reading never copies; the first change through a shared copy copies it, so a change
// through one copy never shows in another.
class DropdownItemList {
 public:
  using value_type = DropdownItem;
  using size_type = std::size_t;
  using iterator = std::vector<DropdownItem>::iterator;
  using const_iterator = std::vector<DropdownItem>::const_iterator;

  DropdownItemList() = default;
  DropdownItemList(
      std::vector<DropdownItem> items)  // NOLINT(google-explicit-constructor): a vector's stand-in
      : items_(items.empty() ? nullptr : std::make_shared<std::vector<DropdownItem>>(std::move(items))) {}
  DropdownItemList(std::initializer_list<DropdownItem> items)
      : DropdownItemList(std::vector<DropdownItem>(items)) {}

  // Reading: never copies.
  [[nodiscard]] const std::vector<DropdownItem>& items() const { return items_ ? *items_ : none(); }
  operator const std::vector<DropdownItem>&() const {
    return items();
  }  // NOLINT(google-explicit-constructor)
  [[nodiscard]] size_type size() const { return items().size(); }
  [[nodiscard]] bool empty() const { return items().empty(); }
  [[nodiscard]] const_iterator begin() const { return items().begin(); }
  [[nodiscard]] const_iterator end() const { return items().end(); }
  [[nodiscard]] const_iterator cbegin() const { return begin(); }
  [[nodiscard]] const_iterator cend() const { return end(); }
  [[nodiscard]] const DropdownItem& operator[](size_type at) const { return items()[at]; }
  [[nodiscard]] const DropdownItem& at(size_type at) const { return items().at(at); }
  [[nodiscard]] const DropdownItem& front() const { return items().front(); }
  [[nodiscard]] const DropdownItem& back() const { return items().back(); }

  // Changing: this copy's own block from here on.
  [[nodiscard]] iterator begin() { return own().begin(); }
  [[nodiscard]] iterator end() { return own().end(); }
  [[nodiscard]] DropdownItem& operator[](size_type at) { return own()[at]; }
  [[nodiscard]] DropdownItem& at(size_type at) { return own().at(at); }
  [[nodiscard]] DropdownItem& front() { return own().front(); }
  [[nodiscard]] DropdownItem& back() { return own().back(); }
  void push_back(DropdownItem item) { own().push_back(std::move(item)); }
  void clear() { items_.reset(); }

  [[nodiscard]] friend bool operator==(const DropdownItemList& a, const DropdownItemList& b) {
    return a.items_ == b.items_ || a.items() == b.items();
  }

 private:
  static const std::vector<DropdownItem>& none() {
    static const std::vector<DropdownItem> empty;
    return empty;
  }
  std::vector<DropdownItem>& own() {
    if (!items_) {
      items_ = std::make_shared<std::vector<DropdownItem>>();
    } else if (items_.use_count() > 1) {
      items_ = std::make_shared<std::vector<DropdownItem>>(*items_);
    }
    return *items_;
  }

  std::shared_ptr<std::vector<DropdownItem>> items_;
};

}  // namespace tarvik::form

// A field holds options and an option holds fields: whoever includes one record gets both complete.
#include "tarvik/form/Property.h"
