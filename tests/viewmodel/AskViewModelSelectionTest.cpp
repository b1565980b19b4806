/*
 * Checks how personas and forms are chosen and where answers land. `didSelectUserType` picks a
 * persona from the scenario's list and loads its forms into `forms`. `didSelectForm` flags one
 * form of the selected persona, and `update` writes a field's answer into the flagged form. The
 * choices and answers live on the scenario's personas, so a second model built from the same setup
 * sees them.
 */
#include <gtest/gtest.h>

#include "viewmodel/FormRecords.h"

namespace tarvik::viewmodel::test {
namespace {

// The id is optional so forms with no id, or with a shared id, can be built.
Form formWithEmail(std::optional<std::string> id) {
  return ticketForm(std::move(id), {field("email", PropertyType::Email)});
}

// An e-mail field already answered with the given text.
Property email(const std::string& text) {
  auto made = field("email", PropertyType::Email);
  made.value = text;
  made.isSelected = true;
  return made;
}

TEST(AskViewModelSelection, ChoosesThePersonaByKeyAndConnector) {
  Scenario setup;
  // The default persona is deselected, so the model starts with no persona and no forms.
  setup.personas.front()->isSelected = false;
  setup.personas.push_back(persona("second", {formWithEmail("7")}));
  auto model = setup.model(MenuBarType::Ask);
  EXPECT_EQ(model.selectedUser(), nullptr);
  EXPECT_TRUE(model.forms.empty());

  // Number 99 differs from the stored persona's, yet key "second" with connector
  // "connector-second" selects index 1.
  model.didSelectUserType(Persona(99, "second", "connector-second"));
  EXPECT_EQ(model.selectedUser(), setup.personas[1]);
  EXPECT_EQ(model.selectedUserIndex(), 1U);
  ASSERT_EQ(model.forms.size(), 1U);
  EXPECT_EQ(model.forms.front().id, "7");

  // The same key with another connector leaves persona 1 selected.
  model.didSelectUserType(Persona(1, "second", "another connector"));
  EXPECT_EQ(model.selectedUser(), setup.personas[1]);
  // The default persona is found at index 0 by its key and connector.
  EXPECT_EQ(model.getIndexOf(Persona(1, "key", "connector-key")), 0U);
}

TEST(AskViewModelSelection, AFormChoiceGoesToThePersonaAndCarriesToTheNextStep) {
  Scenario setup({formWithEmail("1"), formWithEmail("2")});
  auto ask = setup.model(MenuBarType::Ask);
  ASSERT_EQ(ask.forms.size(), 2U);
  ask.didSelectForm(ask.forms[1]);
  ask.update(email("me@b.co"));

  // A new model for the next step reads the form choice and the e-mail answer from the shared
  // personas.
  const auto complete = setup.model(MenuBarType::Complete);
  ASSERT_TRUE(complete.selectedForm());
  EXPECT_EQ(complete.selectedForm()->id, "2");
  ASSERT_FALSE(complete.selectedForm()->requiredProperties.empty());
  EXPECT_EQ(complete.selectedForm()->requiredProperties[0].value, "me@b.co");

  // `nullopt` clears the flag on the persona's form.
  ask.didSelectForm(std::nullopt);
  EXPECT_FALSE(setup.personas.front()->forms[1].isSelected);
  EXPECT_FALSE(ask.isFormSelected());
}

// Forms told apart only by what they hold: the chosen one is flagged, whatever its id.
class AskViewModelFormChoice : public ::testing::TestWithParam<std::optional<std::string>> {};

TEST_P(AskViewModelFormChoice, FlagsTheChosenFormItself) {
  // Both forms get the same id, or none, so only their fields and titles tell them apart.
  auto first = formWithEmail(GetParam());
  auto second =
      ticketForm(GetParam(), {field("email", PropertyType::Email), field("order", PropertyType::Others)});
  first.title = "Billing";
  second.title = "Returns";
  Scenario setup({first, second});
  auto model = setup.model();
  ASSERT_EQ(model.forms.size(), 2U);
  model.didSelectForm(model.forms[1]);
  EXPECT_EQ(model.selectedFormIndex(), 1U);
  EXPECT_FALSE(setup.personas.front()->forms[0].isSelected);
  EXPECT_TRUE(setup.personas.front()->forms[1].isSelected);

  // A copy taken before the flags changed still names the same form.
  const auto flaggedCopy = model.forms[1];
  model.didSelectForm(model.forms[0]);
  EXPECT_EQ(model.selectedFormIndex(), 0U);
  model.didSelectForm(flaggedCopy);
  EXPECT_EQ(model.selectedFormIndex(), 1U);
}

// Cases are named by whether the shared id is present.
INSTANTIATE_TEST_SUITE_P(Ids, AskViewModelFormChoice,
                         ::testing::Values(std::optional<std::string>("7"), std::nullopt),
                         [](const auto& info) { return info.param ? "SharedId" : "NoId"; });

TEST(AskViewModelSelection, AFormChoiceNeedsAPersona) {
  Scenario setup({formWithEmail("1")});
  auto model = setup.model();
  // Deselected after the model is built, so the form choice below finds no persona.
  setup.personas.front()->isSelected = false;
  ASSERT_EQ(model.forms.size(), 1U);
  model.didSelectForm(model.forms[0]);
  EXPECT_FALSE(model.isFormSelected());
  EXPECT_FALSE(setup.personas.front()->forms[0].isSelected);
}

// Answers go to the flagged form even where forms lack ids or share one.
TEST(AskViewModelSelection, AnswersGoToTheFlaggedFormWhateverItsId) {
  Scenario setup({formWithEmail(std::nullopt), formWithEmail(std::nullopt), formWithEmail("3")});
  // With user choice off, the first build is expected to pick this default form.
  setup.personas.front()->forms[1].isDefault = true;
  setup.settings->userSelectsForm = false;
  auto model = setup.model();
  (void)model.getFormTableViewDataSource();
  EXPECT_EQ(model.selectedFormIndex(), 1U);
  model.update(email("me@b.co"));
  const auto& forms = setup.personas.front()->forms;
  ASSERT_EQ(forms.size(), 3U);
  EXPECT_EQ(forms[0].requiredProperties[0].value, std::nullopt);
  EXPECT_EQ(forms[1].requiredProperties[0].value, "me@b.co");

  EXPECT_TRUE(forms[1].isSelected);

  // Two forms sharing id "5", with the second flagged by hand.
  setup.personas.front()->forms = {formWithEmail("5"), formWithEmail("5")};
  setup.personas.front()->forms[1].isSelected = true;
  // Reloads the persona's forms so the new flag is seen before the next answer.
  model.updateForms();
  model.update(email("second@b.co"));
  EXPECT_EQ(setup.personas.front()->forms[0].requiredProperties[0].value, std::nullopt);
  EXPECT_EQ(setup.personas.front()->forms[1].requiredProperties[0].value, "second@b.co");
}

}  // namespace
}  // namespace tarvik::viewmodel::test
