/*
 * Checks what the view model's current context holds. With a chosen form it carries the form id
 * and the answers in its required fields. Without a form id it carries only the question. The
 * host's initial context overrides both, and the user type appears only when several personas are
 * offered.
 */
#include <gtest/gtest.h>

#include "viewmodel/FormRecords.h"

namespace tarvik::viewmodel::test {
namespace {

TEST(AskViewModelContext, CarriesTheChosenFormAndItsRequiredAnswers) {
  Scenario setup;
  setup.personas.push_back(persona("second"));
  auto model = setup.modelWithForm();
  model.textDescription = "Not sent: the form has an id";
  auto email = field("email", PropertyType::Email);
  email.value = "not-an-address";
  model.update(email);
  model.didSelectDropDownItem(option("refund"), "category");
  model.didSelectDropDownItem(option("other"), "reason");
  auto order = field("order", PropertyType::Others);
  order.value = "A-1";
  model.update(order);

  // The invalid email is carried as typed, so the context does no validation. The reason and order
  // answers lie in revealed fields and are left out, as is the description.
  const Context expected = {{"userType", "Button key"},
                            {"formIdSelected", "100"},
                            {"email", "not-an-address"},
                            {"category", "refund"},
                            {"consent", false}};
  EXPECT_EQ(model.currentContext(), expected);
  // Asking twice gives the same context, so reading it changes nothing.
  EXPECT_EQ(model.currentContext(), expected);
}

TEST(AskViewModelContext, CarriesTheQuestionWithoutAFormId) {
  Scenario setup({ticketForm(std::nullopt, {field("subject", PropertyType::Subject)})});
  auto model = setup.modelWithForm();
  model.textDescription = "How do I pay?";
  EXPECT_EQ(model.currentContext(), (Context{{"description", "How do I pay?"}}));
  // A scenario without forms yields an empty JSON object rather than null.
  EXPECT_EQ(Scenario(std::vector<Form>{}).model().currentContext(), Context::object());
}

TEST(AskViewModelContext, TheHostsInitialContextWins) {
  Scenario setup;
  setup.personas.push_back(persona("second"));
  setup.settings->initialContext = {
      {"formIdSelected", 1}, {"userType", "host"}, {"email", "host@b.co"}, {"plan", {{"tier", 2}}}};
  auto model = setup.modelWithForm();
  const auto context = model.currentContext();
  EXPECT_EQ(context["formIdSelected"], 1);
  EXPECT_EQ(context["userType"], "host");
  EXPECT_EQ(context["email"], "host@b.co");
  EXPECT_EQ(context["plan"]["tier"], 2);
}

TEST(AskViewModelContext, NamesTheUserTypeOnlyAmongSeveral) {
  Scenario setup;
  EXPECT_FALSE(setup.model().currentContext().contains("userType"));
  setup.personas.push_back(persona("second"));
  // Even with two personas, a persona whose button text is cleared adds no user type.
  setup.personas.front()->buttonText.reset();
  EXPECT_FALSE(setup.model().currentContext().contains("userType"));
}

}  // namespace
}  // namespace tarvik::viewmodel::test
