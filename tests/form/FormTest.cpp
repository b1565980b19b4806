#include "tarvik/form/Form.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "form/FormFixtures.h"

namespace tarvik::form {
namespace {

using testing::namesOf;

ConditionalFieldRule rule(const char* formId, const char* value, std::vector<std::string> select) {
  ConditionalFieldRule rule;
  if (formId != nullptr) rule.formId = formId;
  if (value != nullptr) rule.value = value;
  rule.select = std::move(select);
  return rule;
}

TEST(FormTest, FieldsFollowUiOrderAndRequiredFollowsItToo) {
  const auto form = Form::fromFormJson(testing::loadFixture("form-order-and-required.json"), {});
  EXPECT_EQ(form.id, "5");
  EXPECT_EQ(form.title, "Order");
  EXPECT_EQ(form.type, "support");
  EXPECT_FALSE(form.isDefault);  // "true" as a text is no flag
  // Names without an object are skipped; a name ordered twice is still one field, where it first stands.
  ASSERT_EQ(namesOf(form.properties), (std::vector<std::string>{"b", "a"}));
  EXPECT_EQ(form.properties[0].formId, "5");
  EXPECT_EQ(namesOf(form.requiredProperties), (std::vector<std::string>{"b", "a"}));
  auto keys = form.allPropertyList;
  std::sort(keys.begin(), keys.end());
  EXPECT_EQ(keys, (std::vector<std::string>{"a", "b", "c", "list", "text"}));
}

TEST(FormTest, MistypedOrderOrPropertiesGiveNoFields) {
  const auto noOrder =
      Form::fromFormJson(nlohmann::json::parse(R"({"properties": {"a": {}}, "is_default": true})"), {});
  EXPECT_TRUE(noOrder.properties.empty());
  EXPECT_TRUE(noOrder.allPropertyList.empty());
  EXPECT_TRUE(noOrder.isDefault);

  const auto mixedOrder =
      Form::fromFormJson(nlohmann::json::parse(R"({"properties": {"a": {}}, "ui:order": ["a", 1]})"), {});
  EXPECT_TRUE(mixedOrder.properties.empty());

  const auto mixedRequired = Form::fromFormJson(
      nlohmann::json::parse(R"({"properties": {"a": {}}, "ui:order": ["a"], "required": ["a", null]})"), {});
  EXPECT_EQ(namesOf(mixedRequired.properties), (std::vector<std::string>{"a"}));
  EXPECT_TRUE(mixedRequired.requiredProperties.empty());
}

TEST(FormTest, KeepsTheRulesOfItsOwnIdAndAFormWithoutIdNone) {
  const std::vector<ConditionalFieldRule> rules{rule("7", "x", {}), rule(nullptr, "y", {}),
                                                rule("8", "z", {}), rule("7", "w", {})};
  const auto seven = Form::fromFormJson({{"id", "7"}}, rules);
  ASSERT_EQ(seven.conditionalFieldRules.size(), 2u);
  EXPECT_EQ(seven.conditionalFieldRules[1].value, "w");

  // A rule without a form id belongs to no form, not to every form without one.
  const auto numericId = Form::fromFormJson({{"id", 7}}, rules);
  EXPECT_FALSE(numericId.id);
  EXPECT_TRUE(numericId.conditionalFieldRules.empty());
}

// A form with a required dropdown field whose options reveal other fields of the form.
nlohmann::json formWithReveals() {
  return nlohmann::json::parse(R"({
    "id": "3",
    "ui:order": ["a", "kind", "b", "c"],
    "required": ["kind"],
    "properties": {
      "a": {"title": "A"}, "b": {"title": "B"}, "c": {"title": "C"},
      "kind": {"title": "Kind", "oneOf": [
        {"const": "x", "title": "X"}, {"const": "y", "title": "Y"}, {"title": "No const"}, {"const": "z", "title": "Z"}]}
    }
  })");
}

TEST(FormTest, OptionsOfRequiredDropdownsRevealFieldsInFormOrderByTheFirstMatchingRule) {
  const std::vector<ConditionalFieldRule> rules{
      rule("9", "x", {"a"}),            // another form
      rule("3", "x", {"c", "a", "c"}),  // the first match: form order, each field once
      rule("3", "x", {"b"}),            // later rules are not merged
      rule("3", "y", {"nobody"}),       // matches, reveals nothing
      rule("3", nullptr, {"b"}),        // no value: matches only an option without a const
  };
  const auto form = Form::fromFormJson(formWithReveals(), rules);
  ASSERT_FALSE(form.requiredProperties.empty());
  const auto& options = form.requiredProperties[0].dropDownItems;
  ASSERT_EQ(options.size(), 4u);

  ASSERT_EQ(namesOf(options[0].targetProperties), (std::vector<std::string>{"a", "c"}));
  ASSERT_TRUE(options[0].targetConditionalFieldRule);
  EXPECT_EQ(options[0].targetConditionalFieldRule->select, (std::vector<std::string>{"c", "a", "c"}));
  EXPECT_EQ(options[0].targetProperties[0].formId, "3");

  EXPECT_TRUE(options[1].targetConditionalFieldRule);
  EXPECT_TRUE(options[1].targetProperties.empty());
  EXPECT_EQ(namesOf(options[2].targetProperties), (std::vector<std::string>{"b"}));
  EXPECT_FALSE(options[3].targetConditionalFieldRule);

  // The same field among all fields carries the same options, reveals included, in the same block: a
  // required field's options are held once, however many there are.
  ASSERT_GE(form.properties.size(), 2u);
  EXPECT_EQ(&form.properties[1].dropDownItems.items(), &options.items());
}

TEST(FormTest, RuleMatchingReplacesTheRuleButKeepsRevealsWhenNothingMatches) {
  auto option = DropdownItem::fromDropdownJson({{"const", "x"}}, "3");
  const std::vector<Property> fields{Property::fromPropertyJson({}, "a", "3"),
                                     Property::fromPropertyJson({}, "b", "4")};
  const std::vector<ConditionalFieldRule> rules{rule("3", "x", {"a", "b"})};
  option.addTargetProperties(rules, fields);
  EXPECT_EQ(namesOf(option.targetProperties), (std::vector<std::string>{"a"}));  // b is of another form

  option.addTargetProperties({}, fields);
  EXPECT_FALSE(option.targetConditionalFieldRule);
  EXPECT_EQ(namesOf(option.targetProperties), (std::vector<std::string>{"a"}));
}

TEST(FormTest, PlaceholdersCarryDashesAndDefaults) {
  const auto form = Form::getEmptyForm();
  EXPECT_EQ(form.id, "--");
  EXPECT_EQ(form.title, "--");
  EXPECT_FALSE(form.type);
  EXPECT_FALSE(form.isDefault);
  EXPECT_FALSE(form.isSelected);
  EXPECT_TRUE(form.properties.empty());
  EXPECT_TRUE(form.conditionalFieldRules.empty());

  const auto option = DropdownItem::getEmptyDropDown();
  EXPECT_EQ(option.const_, "--");
  EXPECT_EQ(option.title, "--");
  EXPECT_FALSE(option.formId);
  EXPECT_TRUE(option.isOptional);
  EXPECT_FALSE(option.isSelected);
  EXPECT_FALSE(option.containsSubDropDown);
  EXPECT_FALSE(option.parentDropDownConst);
  EXPECT_TRUE(option.subDropDownConstArr.empty());
  EXPECT_TRUE(option.targetProperties.empty());
}

}  // namespace
}  // namespace tarvik::form
