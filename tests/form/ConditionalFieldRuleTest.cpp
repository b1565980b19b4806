/*
 * Checks that a conditional rule read from JSON takes each key only when its JSON kind matches,
 * leaving that member at its default otherwise.
 */
#include "tarvik/form/ConditionalFieldRule.h"

#include <gtest/gtest.h>

namespace tarvik::form {
namespace {

TEST(ConditionalFieldRuleTest, ReadsEveryKeyByItsOwnKind) {
  const auto rule = ConditionalFieldRule::fromConditionalFieldRuleJson(nlohmann::json::parse(R"({
    "field": "kind", "value": "x", "select": ["a", "b"], "formId": 42, "dirty": true,
    "requireds": ["a"], "index": 3, "valueText": "X", "fieldsText": "A, B", "selected": true
  })"));
  EXPECT_EQ(rule.field, "kind");
  EXPECT_EQ(rule.value, "x");
  EXPECT_EQ(rule.select, (std::vector<std::string>{"a", "b"}));
  // An integer formId is kept as its decimal text.
  EXPECT_EQ(rule.formId, "42");
  EXPECT_TRUE(rule.dirty);
  EXPECT_EQ(rule.requireds, (std::vector<std::string>{"a"}));
  EXPECT_EQ(rule.index, 3);
  EXPECT_EQ(rule.valueText, "X");
  EXPECT_EQ(rule.fieldsText, "A, B");
  EXPECT_TRUE(rule.selected);
}

// The string "42" for formId, "true" for dirty and 1 for selected are all refused; one non-string
// in select drops the whole list, not just that element.
TEST(ConditionalFieldRuleTest, MistypedKeysLeaveTheirDefaults) {
  const auto rule = ConditionalFieldRule::fromConditionalFieldRuleJson(nlohmann::json::parse(R"({
    "value": 5, "select": ["a", 1], "formId": "42", "dirty": "true", "index": "3", "selected": 1
  })"));
  EXPECT_FALSE(rule.value);
  EXPECT_TRUE(rule.select.empty());
  EXPECT_FALSE(rule.formId);
  EXPECT_FALSE(rule.dirty);
  EXPECT_FALSE(rule.index);
  EXPECT_FALSE(rule.selected);

  // A negative integer is accepted for formId, but a fractional number such as 4.5 is not.
  EXPECT_EQ(ConditionalFieldRule::fromConditionalFieldRuleJson({{"formId", -7}}).formId, "-7");
  EXPECT_FALSE(ConditionalFieldRule::fromConditionalFieldRuleJson({{"formId", 4.5}}).formId);
}

}  // namespace
}  // namespace tarvik::form
