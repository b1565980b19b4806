/*
 * Checks `validate()` for each step. In the Ask step the question must be at least ten characters
 * after trimming, counted as a reader sees them, and a persona must be chosen. With a form, a
 * persona and a form must be chosen and each required field section answered. When the
 * pre-question form is shown, its listed fields decide instead of the question.
 */
#include <gtest/gtest.h>

#include <functional>

#include "viewmodel/FormRecords.h"

namespace tarvik::viewmodel::test {
namespace {

class QuestionLengthTest : public ::testing::TestWithParam<std::pair<std::optional<std::string>, bool>> {};

TEST_P(QuestionLengthTest, CountsTheTrimmedCharactersAReaderSees) {
  Scenario setup;
  auto model = setup.model(MenuBarType::Ask);
  model.textDescription = GetParam().first;
  EXPECT_EQ(model.validate(), GetParam().second);
}

// Builds the accented test strings by repeating one letter sequence.
std::string repeated(const std::string& text, int times) {
  std::string result;
  for (int i = 0; i < times; ++i) result += text;
  return result;
}

// Nine characters fail, even wrapped in whitespace. Ten pass, and the inner space in " 12345 7890
// " counts. Each base letter with its accent counts as one character, so ten pairs pass and nine
// fail.
INSTANTIATE_TEST_SUITE_P(
    AskViewModel, QuestionLengthTest,
    ::testing::Values(std::pair{std::optional<std::string>(), false},
                      std::pair{std::optional<std::string>("123456789"), false},
                      std::pair{std::optional<std::string>(" \t\n123456789\n  \n"), false},
                      std::pair{std::optional<std::string>("1234567890"), true},
                      std::pair{std::optional<std::string>(" 12345 7890 "), true},
                      // Ten letters, each a base letter and a combining accent.
                      std::pair{std::optional<std::string>(repeated("e\xCC\x81", 10)), true},
                      std::pair{std::optional<std::string>(repeated("e\xCC\x81", 9)), false}));

// A field section passes when its first field is answered; what a dropdown reveals does not count.
struct FieldCase {
  std::string name;
  // The form's only field, left unanswered at first.
  Property required;
  // Answers the field so validation passes.
  std::function<void(AskViewModel&)> answer;
};

class FieldValidationTest : public ::testing::TestWithParam<FieldCase> {};

TEST_P(FieldValidationTest, NeedsTheRequiredFieldAnswered) {
  Scenario setup({ticketForm("1", {GetParam().required})});
  // The only form is chosen, so only the field's answer can make validation fail.
  auto model = setup.modelWithForm();
  EXPECT_FALSE(model.validate());
  GetParam().answer(model);
  EXPECT_TRUE(model.validate());
}

// Marks the field answered with text long enough for any length rule.
Property answered(Property field) {
  field.isSelected = true;
  field.value = "An answer long enough";
  return field;
}

INSTANTIATE_TEST_SUITE_P(
    AskViewModel, FieldValidationTest,
    ::testing::Values(
        FieldCase{"Email", field("email", PropertyType::Email),
                  [](AskViewModel& m) { m.update(answered(field("email", PropertyType::Email))); }},
        FieldCase{"Subject", field("subject", PropertyType::Subject),
                  [](AskViewModel& m) { m.update(answered(field("subject", PropertyType::Subject))); }},
        FieldCase{
            "Description", field("description", PropertyType::TextDescription),
            [](AskViewModel& m) { m.update(answered(field("description", PropertyType::TextDescription))); }},
        FieldCase{"Switch", field("consent", PropertyType::Boolean),
                  [](AskViewModel& m) { m.update(answered(field("consent", PropertyType::Boolean))); }},
        FieldCase{"Other", field("order", PropertyType::Others),
                  [](AskViewModel& m) { m.update(answered(field("order", PropertyType::Others))); }},
        FieldCase{"DropdownWithUnansweredRevealedField",
                  dropdown("category", {option("refund", {field("order", PropertyType::Others)})}),
                  [](AskViewModel& m) { m.didSelectDropDownItem(option("refund"), "category"); }}),
    [](const auto& info) { return info.param.name; });

TEST(AskViewModelValidation, NeedsAPersonaAndAFormChosen) {
  // Forms without fields, so only the choice of persona and form matters.
  Scenario setup({ticketForm("1", {}), ticketForm("2", {})});
  auto model = setup.model();
  EXPECT_FALSE(model.validate());
  ASSERT_EQ(model.forms.size(), 2U);
  model.didSelectForm(model.forms[1]);
  EXPECT_TRUE(model.validate());
  // Deselecting the persona after the form was chosen makes validation fail again.
  setup.personas.front()->isSelected = false;
  EXPECT_FALSE(model.validate());
}

TEST(AskViewModelValidation, AQuestionNeedsAPersonaChosen) {
  Scenario setup;
  setup.personas.push_back(persona("second"));
  setup.personas.front()->isSelected = false;
  auto model = setup.model(MenuBarType::Ask);
  // Long enough, so only the missing persona makes the first check fail.
  model.textDescription = "Long enough to search";
  EXPECT_FALSE(model.validate());
  model.didSelectUserType(*setup.personas[1]);
  EXPECT_TRUE(model.validate());
}

TEST(AskViewModelValidation, ThePreQuestionFormNeedsItsFieldsNotTheQuestion) {
  Scenario setup;
  setup.settings->preQuestionForm->show = true;
  // Only category is listed, so it is the one field to answer.
  setup.settings->preQuestionForm->fieldIdWhitelist = {"category"};
  auto model = setup.modelWithForm(MenuBarType::Ask);
  // A valid question alone does not pass while category is unanswered.
  model.textDescription = "Long enough to send";
  EXPECT_FALSE(model.validate());
  model.didSelectDropDownItem(option("invoice"), "category");
  EXPECT_TRUE(model.validate());
}

}  // namespace
}  // namespace tarvik::viewmodel::test
