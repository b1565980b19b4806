/*
 * Checks how a field read from a form's JSON gets its kind, its texts and its dropdown options.
 * The parameterized suite passes one JSON object per case through fromPropertyJson and compares
 * only the resulting kind. Each case pins one step of the order the suite name states: title, then
 * type, then widget, with an oneOf array overriding all three. The plain tests cover the defaults
 * of an empty object, flat options kept exactly as read, how option titles choose the delimiter,
 * and the mapping between raw kind texts and PropertyType.
 */
#include "tarvik/form/Property.h"

#include <gtest/gtest.h>

namespace tarvik::form {
namespace {

// One parameter row: a readable name that also becomes the generated test name, the field JSON as
// text, and the kind the reader must produce from it.
struct KindCase {
  const char* name;
  const char* fieldJson;
  PropertyType kind;
};

// Lets gtest print a failing case by its name rather than as raw bytes.
std::ostream& operator<<(std::ostream& out, const KindCase& kindCase) {
  return out << kindCase.name;
}

class PropertyKindTest : public ::testing::TestWithParam<KindCase> {};

TEST_P(PropertyKindTest, TitleThenTypeThenWidgetThenOthersAndOptionsMakeADropdown) {
  // Every case uses field name "f" and form id "1", so any difference in kind comes from the JSON
  // alone.
  const auto field = Property::fromPropertyJson(nlohmann::json::parse(GetParam().fieldJson), "f", "1");
  EXPECT_EQ(field.propertyType, GetParam().kind);
}

// Read the rows against the stated order. "TitleWinsOverType": a known title beats a known type.
// "WidgetIsLookedAtLast": type "Email" beats a textarea widget. "EmptyOptionList": an empty oneOf
// array still makes a dropdown over title "Email". "OneOfThatIsNoArray": an object under oneOf
// does not. "TitledOneOfWithoutOptions": the title text "oneOf" maps to Dropdown, as
// propertyTypeFromRaw shows.
INSTANTIATE_TEST_SUITE_P(
    Fields, PropertyKindTest,
    ::testing::Values(
        KindCase{"TitleWinsOverType", R"({"title": "Email", "type": "boolean"})", PropertyType::Email},
        KindCase{"TypeWhenTitleNamesNoKind", R"({"title": "Urgent", "type": "boolean"})",
                 PropertyType::Boolean},
        KindCase{"KindTextsAreCaseSensitive", R"({"title": "email"})", PropertyType::Others},
        KindCase{"TitleGivenAsNumberIsMissing", R"({"title": 5, "type": "Subject"})", PropertyType::Subject},
        KindCase{"TextareaWidget", R"({"title": "Details", "ui:widget": "textarea"})",
                 PropertyType::TextDescription},
        KindCase{"WidgetIsLookedAtLast", R"({"type": "Email", "ui:widget": "textarea"})",
                 PropertyType::Email},
        KindCase{"WidgetInAnotherCase", R"({"ui:widget": "TextArea"})", PropertyType::Others},
        KindCase{"WidgetAsNumber", R"({"ui:widget": 1})", PropertyType::Others},
        KindCase{"OptionsMakeADropdown", R"({"title": "Subject", "oneOf": [{"const": "a"}]})",
                 PropertyType::Dropdown},
        KindCase{"EmptyOptionList", R"({"title": "Email", "oneOf": []})", PropertyType::Dropdown},
        KindCase{"TitledOneOfWithoutOptions", R"({"title": "oneOf"})", PropertyType::Dropdown},
        KindCase{"OneOfThatIsNoArray", R"({"title": "Subject", "oneOf": {"const": "a"}})",
                 PropertyType::Subject}),
    [](const auto& info) { return std::string(info.param.name); });

// No form id is passed here, so the field and any options it had would carry none.
TEST(PropertyTest, AnEmptyObjectGivesANamedFieldWithDefaults) {
  const auto field = Property::fromPropertyJson(nlohmann::json::object(), "Attachment", std::nullopt);
  EXPECT_EQ(field.name, "Attachment");
  EXPECT_FALSE(field.title);
  EXPECT_FALSE(field.description);
  EXPECT_FALSE(field.type);
  EXPECT_FALSE(field.formId);
  EXPECT_EQ(field.propertyType, PropertyType::Others);
  EXPECT_TRUE(field.dropDownItems.empty());
  EXPECT_FALSE(field.isSelected);
  EXPECT_FALSE(field.value);
  EXPECT_FALSE(field.booleanValue);
  EXPECT_TRUE(field.attachments.empty());
  // The delimiter defaults to ">" even when there are no option titles to look at.
  EXPECT_EQ(field.delimeter, ">");
}

TEST(PropertyTest, ReadsTextsAndKeepsFlatOptionsAsRead) {
  const auto field = Property::fromPropertyJson(nlohmann::json::parse(R"({
    "title": "Topic", "description": "Pick one", "type": "string",
    "oneOf": [{"const": "r", "title": " Red "}, {"const": 7, "title": "Seven"}, {"title": "No const"},
              {"const": "c"}, "not an option", {"const": "r", "title": "Red again"}]
  })"),
                                                "topic", "42");
  EXPECT_EQ(field.title, "Topic");
  EXPECT_EQ(field.description, "Pick one");
  EXPECT_EQ(field.type, "string");
  EXPECT_EQ(field.formId, "42");
  EXPECT_EQ(field.delimeter, ">");
  // The string element is skipped; every object stays an option, in order, with what it has.
  ASSERT_EQ(field.dropDownItems.size(), 5u);
  // Option 0 takes the field's form id "42" and keeps the spaces around " Red ", so titles are not
  // trimmed.
  const auto& red = field.dropDownItems[0];
  EXPECT_EQ(red.const_, "r");
  EXPECT_EQ(red.title, " Red ");
  EXPECT_EQ(red.formId, "42");
  EXPECT_TRUE(red.isOptional);
  EXPECT_FALSE(red.containsSubDropDown);
  EXPECT_FALSE(red.parentDropDownConst);
  // A flat list is the options as read: no const is made up.
  EXPECT_FALSE(field.dropDownItems[1].const_);
  EXPECT_FALSE(field.dropDownItems[2].const_);
  EXPECT_EQ(field.dropDownItems[3].const_, "c");
  // The second option with const "r" stays a separate option, so options are not merged by const.
  EXPECT_EQ(field.dropDownItems[4].const_, "r");
  EXPECT_FALSE(field.dropDownItems[3].title);
  EXPECT_EQ(field.dropDownItems[4].title, "Red again");
}

TEST(PropertyTest, AnyTitleHoldingDoubleColonMakesItTheDelimiter) {
  const auto angle = Property::fromPropertyJson(
      nlohmann::json::parse(R"({"oneOf": [{"const": "1", "title": "A > B"}, {"const": "2", "title": "A"}]})"),
      "f", "1");
  // Only ">" appears in the titles, so the delimiter stays the default.
  EXPECT_EQ(angle.delimeter, ">");
  ASSERT_EQ(angle.dropDownItems.size(), 2u);
  // "A > B" gets parentDropDownConst "2". That is the const of the option titled "A", the part of
  // its title before the delimiter.
  EXPECT_EQ(angle.dropDownItems[0].parentDropDownConst, "2");

  const auto colons = Property::fromPropertyJson(
      nlohmann::json::parse(
          R"({"oneOf": [{"const": "1", "title": "A > B"}, {"const": "2", "title": "C::D"}]})"),
      "f", "1");
  // A single "::" title switches the whole field to "::", even though "A > B" still contains ">".
  EXPECT_EQ(colons.delimeter, "::");
}

// Whole, exact texts only: "Boolean" gives nullopt rather than Boolean. "Description" maps to
// TextDescription. rawValue goes the other way, with Dropdown written as "oneOf".
TEST(PropertyTypeTest, RawTextsAreWholeAndCaseSensitive) {
  EXPECT_EQ(propertyTypeFromRaw("oneOf"), PropertyType::Dropdown);
  EXPECT_EQ(propertyTypeFromRaw("boolean"), PropertyType::Boolean);
  EXPECT_EQ(propertyTypeFromRaw("Boolean"), std::nullopt);
  EXPECT_EQ(propertyTypeFromRaw("Description"), PropertyType::TextDescription);
  EXPECT_EQ(rawValue(PropertyType::Dropdown), "oneOf");
  EXPECT_EQ(rawValue(PropertyType::Others), "Others");
}

}  // namespace
}  // namespace tarvik::form
