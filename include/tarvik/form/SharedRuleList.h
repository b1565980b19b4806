#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

#include "tarvik/form/ConditionalFieldRule.h"

namespace tarvik::form {

// A form's conditional field rules, read like a list. Rules never change once read, and every form of one
// id carries the same ones, so the list is shared: a copy refers to the same records, and a configuration
// costs memory once per rule however many forms carry it.
class SharedRuleList {
  using Rules = std::vector<ConditionalFieldRule>;

 public:
  using const_iterator = Rules::const_iterator;
  using value_type = ConditionalFieldRule;

  SharedRuleList() = default;
  explicit SharedRuleList(Rules rules)
      : rules_(rules.empty() ? nullptr : std::make_shared<const Rules>(std::move(rules))) {}

  [[nodiscard]] std::size_t size() const { return rules_ ? rules_->size() : 0; }
  [[nodiscard]] bool empty() const { return size() == 0; }
  [[nodiscard]] const ConditionalFieldRule& operator[](std::size_t at) const { return (*rules_)[at]; }
  [[nodiscard]] const_iterator begin() const { return all().begin(); }
  [[nodiscard]] const_iterator end() const { return all().end(); }
  [[nodiscard]] std::span<const ConditionalFieldRule> span() const { return all(); }

  // The same rules, rule by rule (shared or not).
  [[nodiscard]] bool operator==(const SharedRuleList& other) const { return all() == other.all(); }

 private:
  [[nodiscard]] const Rules& all() const {
    static const Rules none;
    return rules_ ? *rules_ : none;
  }

  std::shared_ptr<const Rules> rules_;
};

}  // namespace tarvik::form
