/*
 * Checks how a dropdown choice is recorded. It is kept in the field named with it, only while that
 * field is shown (required, or revealed by a chosen option). Just one option stays flagged, and
 * the choice is written into the persona's stored form. shownChoices reads each result back
 * through the table data source, so every case asserts what the screen would show rather than the
 * model's internals.
 */
#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "viewmodel/FormRecords.h"

namespace tarvik::viewmodel::test {
namespace {

// The choice each named field shows in the ask table ("" for a field shown without a choice); fields not
// shown are left out.
std::map<std::string, std::string> shownChoices(AskViewModel& model) {
  // Only dropdown rows are collected. "?" marks a row flagged as chosen whose const cannot be
  // found, so such a row can never pass for an unanswered one ("").
  std::map<std::string, std::string> choices;
  for (const auto& section : model.getFormTableViewDataSource()) {
    for (const auto& property : section.properties) {
      if (property.propertyType != PropertyType::Dropdown) continue;
      choices[*property.name] = property.isSelected ? chosenConst(property).value_or("?") : "";
    }
  }
  return choices;
}

struct ChoiceCase {
  std::string name;
  // The choices are applied in this order, each naming the field it is made in.
  std::vector<std::pair<std::string, std::string>> choices;  // field, const
  std::map<std::string, std::string> shown;
};

class DropdownChoiceTest : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(DropdownChoiceTest, RecordsTheChoiceInTheFieldItWasMadeIn) {
  Scenario setup;
  auto model = setup.modelWithForm();
  for (const auto& [fieldName, value] : GetParam().choices)
    model.didSelectDropDownItem(option(value), fieldName);
  EXPECT_EQ(shownChoices(model), GetParam().shown);
}

// In SharedConstInARequiredField, choosing "other" in category replaces "refund" and hides reason,
// so reason leaves the map. In FieldNotRevealed, "invoice" reveals neither reason nor impact, so
// those choices are dropped. In ChangedAndChangedBack, the return to "refund" shows reason with
// its earlier "other" again.
INSTANTIATE_TEST_SUITE_P(
    AskViewModel, DropdownChoiceTest,
    ::testing::Values(
        ChoiceCase{"RequiredField",
                   {{"category", "refund"}},
                   {{"category", "refund"}, {"reason", ""}, {"priority", ""}}},
        // "other" is also a const of category: the choice stays in the field it was made in.
        ChoiceCase{"SharedConstInARevealedField",
                   {{"category", "refund"}, {"reason", "other"}},
                   {{"category", "refund"}, {"reason", "other"}, {"priority", ""}}},
        ChoiceCase{"SharedConstInARequiredField",
                   {{"category", "refund"}, {"reason", "other"}, {"category", "other"}},
                   {{"category", "other"}, {"priority", ""}}},
        ChoiceCase{"RevealedTwoLevelsDown",
                   {{"category", "refund"}, {"reason", "damaged"}, {"part", "screen"}},
                   {{"category", "refund"}, {"reason", "damaged"}, {"part", "screen"}, {"priority", ""}}},
        ChoiceCase{"SharedConstTwoLevelsDown",
                   {{"category", "refund"}, {"reason", "damaged"}, {"part", "other"}},
                   {{"category", "refund"}, {"reason", "damaged"}, {"part", "other"}, {"priority", ""}}},
        ChoiceCase{"RevealedUnderTheSecondAnsweredDropdown",
                   {{"category", "refund"}, {"priority", "high"}, {"impact", "many"}},
                   {{"category", "refund"}, {"reason", ""}, {"priority", "high"}, {"impact", "many"}}},
        // A field that no chosen option reveals cannot take a choice.
        ChoiceCase{"FieldNotRevealed",
                   {{"category", "invoice"}, {"reason", "damaged"}, {"impact", "many"}},
                   {{"category", "invoice"}, {"priority", ""}}},
        ChoiceCase{"ConstTheFieldLacks", {{"category", "screen"}}, {{"category", ""}, {"priority", ""}}},
        // A new choice replaces the old one; the answers under the old option wait there.
        ChoiceCase{
            "ChangedAndChangedBack",
            {{"category", "refund"}, {"reason", "other"}, {"category", "invoice"}, {"category", "refund"}},
            {{"category", "refund"}, {"reason", "other"}, {"priority", ""}}}),
    [](const auto& info) { return info.param.name; });

// Choosing twice in one field leaves just the second option flagged, not both.
TEST(AskViewModelDropdownChoice, LeavesExactlyTheChosenOptionFlaggedAndStoresItInThePersona) {
  Scenario setup;
  auto model = setup.modelWithForm();
  model.didSelectDropDownItem(option("refund"), "category");
  model.didSelectDropDownItem(option("invoice"), "category");
  const auto& category = storedField(model, "category");
  EXPECT_TRUE(category.isSelected);
  int flagged = 0;
  for (const auto& item : category.dropDownItems) flagged += item.isSelected ? 1 : 0;
  EXPECT_EQ(flagged, 1);
  EXPECT_EQ(chosenConst(category), "invoice");
  // The full field list is never written.
  EXPECT_FALSE(setup.personas.front()->forms.front().properties[3].isSelected);
}

TEST(AskViewModelDropdownChoice, AnOptionWithoutAConstMatchesNothing) {
  auto category = dropdown("category", {option("refund")});
  // This option has no const, so it cannot be told apart by value.
  category.dropDownItems.push_back(DropdownItem::fromDropdownJson({{"title", "No value"}}, std::nullopt));
  Scenario setup({ticketForm("1", {category})});
  auto model = setup.modelWithForm();
  // A chosen option without a const leaves the field unanswered, even though the field holds an
  // option without a const too.
  model.didSelectDropDownItem(DropdownItem::fromDropdownJson({{"title", "Anything"}}, std::nullopt),
                              "category");
  EXPECT_FALSE(storedField(model, "category").isSelected);
}

TEST(AskViewModelDropdownChoice, NeedsASelectedPersonaAndForm) {
  Scenario setup;
  auto noForm = setup.model();
  // A model built without a form ignores the choice, and the stored form stays unflagged.
  noForm.didSelectDropDownItem(option("refund"), "category");
  EXPECT_FALSE(setup.personas.front()->forms.front().requiredProperties[3].isSelected);

  auto model = setup.modelWithForm();
  // The persona is unselected after the model is built, so the model still holds the form while
  // lacking a selected persona.
  setup.personas.front()->isSelected = false;
  ASSERT_FALSE(model.forms.empty());
  ASSERT_GE(model.forms.front().requiredProperties.size(), 4U);
  // The flag is compared with its value before the choice rather than with false, which shows that
  // the choice is dropped whatever the copy held.
  const auto before = model.forms.front().requiredProperties[3].isSelected;
  model.didSelectDropDownItem(option("refund"), "category");
  EXPECT_EQ(model.forms.front().requiredProperties[3].isSelected, before);
}

}  // namespace
}  // namespace tarvik::viewmodel::test
