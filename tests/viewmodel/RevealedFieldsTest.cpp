/*
 * Checks answeredRevealedFields(), which collects the answered fields that the chosen options of a
 * form's required dropdowns reveal. Tests drive the view model through Scenario and compare, in
 * order, the names of what would be sent beside the form.
 */
#include "viewmodel/RevealedFields.h"

#include <gtest/gtest.h>

#include "viewmodel/FormRecords.h"

namespace tarvik::viewmodel::test {
namespace {

// A text field that already has an answer: its value is set and it is marked selected.
Property answered(const std::string& name, const std::string& value) {
  auto made = field(name, PropertyType::Others);
  made.value = value;
  made.isSelected = true;
  return made;
}

std::vector<std::string> names(const std::vector<Property>& fields) {
  std::vector<std::string> found;
  for (const auto& one : fields) found.push_back(one.name.value_or("?"));
  return found;
}

std::vector<std::string> sentBesideTheForm(const AskViewModel& model) {
  // Dereferences selectedForm() without a check, so a form must be chosen first.
  return names(answeredRevealedFields(model.selectedForm()->requiredProperties));
}

// What the person answered under the options they chose goes with the ticket, at every depth; what lies
// under an option they left does not.
TEST(RevealedFields, TheAnswersUnderTheChosenOptionsAreSent) {
  const Scenario scenario;
  auto model = scenario.modelWithForm();
  EXPECT_TRUE(sentBesideTheForm(model).empty());

  model.didSelectDropDownItem(option("refund"), "category");
  model.update(answered("order", "A-1"));
  model.didSelectDropDownItem(option("damaged"), "reason");
  model.update(answered("photo", "attached"));
  // Order follows the tree: reason and order under refund, then photo under damaged.
  EXPECT_EQ(sentBesideTheForm(model), (std::vector<std::string>{"reason", "order", "photo"}));
  ASSERT_TRUE(model.selectedForm());
  const auto sent = answeredRevealedFields(model.selectedForm()->requiredProperties);
  ASSERT_GE(sent.size(), 2U);
  // The second entry is order, and it carries the value given through update().
  EXPECT_EQ(sent[1].value, "A-1");

  // Switching reason to other drops photo. Details is not sent because it was never answered.
  model.didSelectDropDownItem(option("other"), "reason");
  EXPECT_EQ(sentBesideTheForm(model), (std::vector<std::string>{"reason", "order"}));
  // Invoice reveals nothing, so everything that was under refund goes.
  model.didSelectDropDownItem(option("invoice"), "category");
  EXPECT_TRUE(sentBesideTheForm(model).empty());
}

TEST(RevealedFields, ANameOfTheFormItselfIsNotSentTwice) {
  auto category =
      dropdown("category", {option("refund", {answered("subject", "twice"), answered("order", "A")})});
  category.isSelected = true;
  category.dropDownItems[0].isSelected = true;
  // Subject is already one of the form's own fields, so its revealed, answered copy is left out.
  EXPECT_EQ(names(answeredRevealedFields({field("subject", PropertyType::Subject), category})),
            (std::vector<std::string>{"order"}));
}

}  // namespace
}  // namespace tarvik::viewmodel::test
