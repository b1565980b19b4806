/*
 * Checks how the initial context in the settings prefills the fields of a form while its sections
 * are built. Each test puts entries in `settings->initialContext`, builds a model from a
 * `Scenario`, and calls `getFormTableViewDataSource` one or more times. The context is applied
 * during those builds, not when the model is made. Afterwards each test reads the stored fields
 * back, or the model's mirror strings, to see which entries were taken as answers.
 */
#include <gtest/gtest.h>

#include "viewmodel/FormRecords.h"

namespace tarvik::viewmodel::test {
namespace {

// What one build makes of one initial-context entry for a required field that nobody answered.
struct PrefillCase {
  std::string name;
  std::string fieldName;
  // The context entry placed under `fieldName`; its type (string, number or bool) decides whether
  // the field takes it as an answer.
  Context value;
  bool answered;
  std::optional<std::string> storedValue;  // text, or the chosen const of a dropdown
  // The switch flag expected after the build; only the SwitchTrue case expects it set.
  bool booleanValue;
};

class PrefillTest : public ::testing::TestWithParam<PrefillCase> {};

TEST_P(PrefillTest, AnswersAFieldOnlyWithAValueThatSuitsIt) {
  const auto& param = GetParam();
  Scenario setup;
  // A single entry, so only the field under test can be affected.
  setup.settings->initialContext = {{param.fieldName, param.value}};
  auto model = setup.model();
  (void)model.getFormTableViewDataSource();
  // The field as it is stored after one build is what gets checked, not a row of the returned
  // sections.
  const auto& stored = storedField(model, param.fieldName);
  EXPECT_EQ(stored.isSelected, param.answered);
  // A dropdown keeps its answer as the chosen option, so it is compared through `chosenConst`;
  // every other field is compared by its text value.
  EXPECT_EQ(stored.propertyType == PropertyType::Dropdown ? chosenConst(stored) : stored.value,
            param.storedValue);
  EXPECT_EQ(stored.booleanValue, param.booleanValue);
}

INSTANTIATE_TEST_SUITE_P(
    AskViewModel, PrefillTest,
    ::testing::Values(PrefillCase{"EmailText", "email", "a@b.co", true, "a@b.co", false},
                      PrefillCase{"EmailNumber", "email", 42, false, std::nullopt, false},
                      PrefillCase{"SubjectBoolean", "subject", true, false, std::nullopt, false},
                      PrefillCase{"DropdownConst", "category", "invoice", true, "invoice", false},
                      PrefillCase{"DropdownUnknownConst", "category", "nope", false, std::nullopt, false},
                      PrefillCase{"DropdownNumber", "category", 1, false, std::nullopt, false},
                      PrefillCase{"SwitchTrue", "consent", true, true, std::nullopt, true},
                      PrefillCase{"SwitchFalse", "consent", false, true, std::nullopt, false},
                      PrefillCase{"SwitchText", "consent", "yes", false, std::nullopt, false}),
    [](const auto& info) { return info.param.name; });

TEST(AskViewModelInitialContext, FillsTheTextMirrors) {
  Scenario setup;
  // "unrelated" names no field and is expected to change neither mirror.
  setup.settings->initialContext = {{"email", "a@b.co"}, {"subject", "Refund"}, {"unrelated", "x"}};
  auto model = setup.model();
  (void)model.getFormTableViewDataSource();
  // `emailText` and `subjectText` are expected to carry the prefilled values after one build.
  EXPECT_EQ(model.emailText, "a@b.co");
  EXPECT_EQ(model.subjectText, "Refund");
}

// The user's own answers stand, even a question too short to send or an address still being typed.
TEST(AskViewModelInitialContext, NeverReplacesWhatTheUserTyped) {
  // Both a question below the ten-character threshold and one above it, so the rule holds whatever
  // the question's length.
  for (const auto& question : {std::string("Short"), std::string("A question long enough")}) {
    Scenario setup;
    setup.settings->initialContext = {
        {"description", "From the host"}, {"email", "host@b.co"}, {"category", "refund"}};
    auto model = setup.model();
    // Set before any build, so the host's description entry finds the field already taken.
    model.textDescription = question;
    ASSERT_FALSE(model.forms.empty());
    // A form is chosen first, so the e-mail and dropdown answers below land on it.
    model.didSelectForm(model.forms.front());
    model.update([] {
      auto email = field("email", PropertyType::Email);
      email.value = "me@";
      return email;
    }());
    model.didSelectDropDownItem(option("invoice"), "category");
    // Three builds, so any later build that overwrote an answer would be caught.
    for (int build = 0; build < 3; ++build) (void)model.getFormTableViewDataSource();
    EXPECT_EQ(model.textDescription, question);
    EXPECT_EQ(storedField(model, "description").value, question);
    EXPECT_EQ(storedField(model, "email").value, "me@");
    EXPECT_EQ(chosenConst(storedField(model, "category")), "invoice");
  }
}

TEST(AskViewModelInitialContext, FillsAnEmptyDescriptionAndItsMirror) {
  Scenario setup;
  setup.settings->initialContext = {{"description", "Printer on fire"}};
  auto model = setup.model();
  (void)model.getFormTableViewDataSource();
  // The host's text also reaches the `textDescription` mirror because it started empty.
  EXPECT_EQ(model.textDescription, "Printer on fire");
  // "Printer on fire" has 15 characters, over the ten needed, so the field counts as answered.
  EXPECT_TRUE(storedField(model, "description").isSelected);
}

// Each build carries the context one level deeper: a chosen option's fields are filled in the next build and
// show their answers in the one after.
TEST(AskViewModelInitialContext, ReachesRevealedFieldsLevelByLevel) {
  Scenario setup;
  setup.settings->initialContext = {
      {"category", "refund"}, {"reason", "other"}, {"details", "Too small"}, {"order", 12}};
  auto model = setup.model();
  std::vector<FormTableViewSection> sections;
  // Four builds give each level of revealed fields its turn to be filled and then shown.
  for (int build = 0; build < 4; ++build) sections = model.getFormTableViewDataSource();
  // Index 4 is the category section, after Header, email, subject and description, as in the full
  // ticket layout.
  ASSERT_GE(sections.size(), 5U);
  EXPECT_EQ(layout(sections)[4], "category/reason/details/order");
  const auto& rows = sections[4].properties;
  ASSERT_EQ(rows.size(), 4U);
  EXPECT_EQ(chosenConst(rows[0]), "refund");
  EXPECT_EQ(chosenConst(rows[1]), "other");
  EXPECT_EQ(rows[2].value, "Too small");
  EXPECT_TRUE(rows[2].isSelected);
  EXPECT_FALSE(rows[3].isSelected);  // a number is no answer for a text field
}

TEST(AskViewModelInitialContext, ARevealedDropdownWithoutTheConstStaysUnanswered) {
  Scenario setup;
  // "nope" matches no const of the revealed reason dropdown.
  setup.settings->initialContext = {{"category", "refund"}, {"reason", "nope"}};
  auto model = setup.model();
  std::vector<FormTableViewSection> sections;
  // Three builds are enough to reveal reason and try to fill it.
  for (int build = 0; build < 3; ++build) sections = model.getFormTableViewDataSource();
  ASSERT_GE(sections.size(), 5U);
  ASSERT_GE(sections[4].properties.size(), 2U);
  EXPECT_EQ(sections[4].properties[1].name, "reason");
  EXPECT_FALSE(sections[4].properties[1].isSelected);
  EXPECT_EQ(sections[4].properties[1].value, std::nullopt);
}

}  // namespace
}  // namespace tarvik::viewmodel::test
