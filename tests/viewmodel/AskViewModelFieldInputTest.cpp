/*
 * Checks how update takes a field's input. The whole field is stored into the selected form. Text
 * of the email, subject and description kinds is also mirrored into the model's own strings.
 * Switches and dropdowns are stored without a mirror, and a dropdown's choice is only ever cleared
 * this way. Fields revealed under options take their text at every depth and in every copy. Names
 * the form lacks change nothing.
 */
#include <gtest/gtest.h>

#include <utility>

#include "viewmodel/FormRecords.h"

namespace tarvik::viewmodel::test {
namespace {

// The validity flag travels in isSelected, so a test can store an answer that is marked invalid.
Property typed(Property field, const std::string& text, bool valid) {
  field.value = text;
  field.isSelected = valid;
  return field;
}

// The first shown row named `name`, as the ask table lays it out.
std::optional<Property> shownRow(AskViewModel& model, const std::string& name) {
  for (const auto& section : model.getFormTableViewDataSource()) {
    for (const auto& property : section.properties) {
      if (property.name == name) return property;
    }
  }
  return std::nullopt;
}

TEST(AskViewModelFieldInput, StoresTheFieldWholeAndMirrorsItsText) {
  Scenario setup;
  auto model = setup.modelWithForm();
  // The unchecked address is stored as given, with the false flag it came with, so update does not
  // validate.
  model.update(typed(field("email", PropertyType::Email), "not-an-address", false));
  model.update(typed(field("subject", PropertyType::Subject), "Broken", true));
  model.update(typed(field("description", PropertyType::TextDescription), "It broke in two", true));

  EXPECT_EQ(model.emailText, "not-an-address");
  EXPECT_EQ(model.subjectText, "Broken");
  EXPECT_EQ(model.textDescription, "It broke in two");
  EXPECT_EQ(storedField(model, "email").value, "not-an-address");
  EXPECT_FALSE(storedField(model, "email").isSelected);
  EXPECT_EQ(storedField(model, "subject").value, "Broken");
  EXPECT_TRUE(storedField(model, "subject").isSelected);
  EXPECT_EQ(storedField(model, "description").value, "It broke in two");
  EXPECT_TRUE(storedField(model, "description").isSelected);
}

TEST(AskViewModelFieldInput, WithoutAFormOnlyTheQuestionIsKept) {
  Scenario setup;
  auto model = setup.model();
  const auto before = setup.personas.front()->forms;
  // With no form, the email finds no field to store into and so is not mirrored, while the
  // question is still kept.
  model.update(typed(field("email", PropertyType::Email), "a@b.co", true));
  model.update(typed(field("description", PropertyType::TextDescription), "My question", true));
  EXPECT_EQ(model.emailText, std::nullopt);
  EXPECT_EQ(model.textDescription, "My question");
  EXPECT_TRUE(setup.personas.front()->forms == before) << "no stored form takes the text";
}

TEST(AskViewModelFieldInput, ASwitchKeepsItsStateAndMirrorsNothing) {
  Scenario setup;
  auto model = setup.modelWithForm();
  auto consent = field("consent", PropertyType::Boolean);
  consent.booleanValue = true;
  consent.isSelected = true;
  model.update(consent);
  EXPECT_TRUE(storedField(model, "consent").booleanValue);
  EXPECT_EQ(model.getInputText(consent), std::nullopt);
}

TEST(AskViewModelFieldInput, ADropdownIsOnlyEverClearedHere) {
  Scenario setup;
  auto model = setup.modelWithForm();
  model.didSelectDropDownItem(option("refund"), "category");

  auto answered = storedField(model, "category");
  ASSERT_GE(answered.dropDownItems.size(), 2U);
  // An extra flag set on another option is not taken as a second choice: "refund" stays the only
  // one chosen.
  answered.dropDownItems[1].isSelected = true;  // would be a second choice
  model.update(answered);
  EXPECT_EQ(chosenConst(storedField(model, "category")), "refund");

  auto cleared = storedField(model, "category");
  // Unsetting the field's flag is what clears the choice, removing the chosen const as well.
  cleared.isSelected = false;
  model.update(cleared);
  EXPECT_FALSE(storedField(model, "category").isSelected);
  EXPECT_EQ(chosenConst(storedField(model, "category")), std::nullopt);
}

// Rows revealed at the first and the second level keep what is typed into them.
TEST(AskViewModelFieldInput, TextTypedIntoRevealedFieldsIsKeptAtEveryDepth) {
  Scenario setup;
  auto model = setup.modelWithForm();
  // "refund" reveals the order field at the first level, and "other" under reason reveals details
  // one level deeper.
  model.didSelectDropDownItem(option("refund"), "category");
  model.didSelectDropDownItem(option("other"), "reason");
  model.update(typed(field("order", PropertyType::Others), "A-1", true));
  model.update(typed(field("details", PropertyType::Others), "Too small", true));

  EXPECT_EQ(shownRow(model, "order")->value, "A-1");
  ASSERT_TRUE(shownRow(model, "details"));
  EXPECT_EQ(shownRow(model, "details")->value, "Too small");
  EXPECT_TRUE(shownRow(model, "details")->isSelected);
}

TEST(AskViewModelFieldInput, EveryCopyOfARevealedFieldTakesTheAnswer) {
  const auto note = field("note", PropertyType::Others);
  // The same note field sits under three options of two dropdowns, and none of them is chosen.
  Scenario setup({ticketForm("1", {dropdown("first", {option("a", {note}), option("b", {note})}),
                                   dropdown("second", {option("c", {note})})})});
  auto model = setup.modelWithForm();
  // One update writes into every copy, whether or not its option is chosen.
  model.update(typed(note, "shared", true));
  const auto& form = setup.personas.front()->forms.front();
  // Each pair is a dropdown's index among the required properties, then an option's index within
  // it.
  const std::vector<std::pair<std::size_t, std::size_t>> copies{{0, 0}, {0, 1}, {1, 0}};
  for (const auto& [dropdownAt, optionAt] : copies) {
    ASSERT_GT(form.requiredProperties.size(), dropdownAt);
    const auto& options = form.requiredProperties[dropdownAt].dropDownItems;
    ASSERT_GT(options.size(), optionAt);
    ASSERT_FALSE(options[optionAt].targetProperties.empty());
    EXPECT_EQ(options[optionAt].targetProperties[0].value, "shared") << dropdownAt << "/" << optionAt;
  }
}

TEST(AskViewModelFieldInput, AnUnknownNameChangesNothing) {
  Scenario setup;
  auto model = setup.modelWithForm();
  const auto before = setup.personas.front()->forms;
  // With a form selected, a description-kind field the form lacks is not mirrored either, unlike
  // the no-form case where the question is kept.
  model.update(typed(field("elsewhere", PropertyType::TextDescription), "Lost", true));
  EXPECT_EQ(model.textDescription, std::nullopt);
  EXPECT_TRUE(setup.personas.front()->forms == before) << "no stored field takes the text";
}

class InputTextTest : public ::testing::TestWithParam<std::pair<PropertyType, std::optional<std::string>>> {};

// The answer comes from the model's mirror for the field's kind and ignores the field's own value
// ("own value").
TEST_P(InputTextTest, ReadsTheMirrorOfTheFieldsKind) {
  AskViewModel model;
  model.emailText = "mail";
  model.subjectText = "subject";
  model.textDescription = "question";
  auto property = field("any", GetParam().first);
  property.value = "own value";
  EXPECT_EQ(model.getInputText(property), GetParam().second);
}

// Only email, subject and text description have mirrors; the other kinds read back nullopt.
INSTANTIATE_TEST_SUITE_P(
    AskViewModel, InputTextTest,
    ::testing::Values(std::pair{PropertyType::Email, std::optional<std::string>("mail")},
                      std::pair{PropertyType::Subject, std::optional<std::string>("subject")},
                      std::pair{PropertyType::TextDescription, std::optional<std::string>("question")},
                      std::pair{PropertyType::Dropdown, std::optional<std::string>()},
                      std::pair{PropertyType::Boolean, std::optional<std::string>()},
                      std::pair{PropertyType::Attachment, std::optional<std::string>()},
                      std::pair{PropertyType::Others, std::optional<std::string>()}));

}  // namespace
}  // namespace tarvik::viewmodel::test
