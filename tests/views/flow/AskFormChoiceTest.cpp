// The choice of ticket form: offered only when the persona has more than one form to choose from.
#include <gtest/gtest.h>

#include "views/flow/FlowFixture.h"

namespace tarvik::testing {
namespace {

// Label of the row that opens the list of ticket forms.
const std::string kInstructions = "Tell us what went wrong";

struct FormChoiceCase {
  const char* name;
  std::string configuration;
  // True for a configuration with several forms. In that case both the row and its choice box open
  // the list overlay, and no field of a form shows yet.
  bool offersChoice;
};

class AskFormChoiceTest : public FlowFixture, public ::testing::WithParamInterface<FormChoiceCase> {};

TEST_P(AskFormChoiceTest, TheFormListOpensOnlyWithMoreThanOneForm) {
  const auto& c = GetParam();
  service().setTicketConfigFixture(c.configuration);
  // Only the email field is white-listed, so a visible Email row means a form was already taken
  // without a choice.
  settings->preQuestionForm =
      std::make_shared<PreQuestionForm>(true, std::vector<std::string>{"email"}, "Tell us first");
  start({persona(7, "Buyer")});
  ASSERT_TRUE(waitForForms());

  EXPECT_EQ(flow.row("Email") == nullptr, c.offersChoice) << "a lone form is filled in at once";
  flow.tapRow(kInstructions);
  EXPECT_EQ(flow.overlay() != nullptr, c.offersChoice) << "a tap on the row";
  // The clock is advanced the same way on both paths before the next tap.
  drivers::advance(0.3);
  // Picking the placeholder closes the list, so the tap on the choice box below starts with no
  // overlay open.
  if (flow.overlay()) {
    EXPECT_TRUE(flow.choose("--")) << "the list starts with the no-choice row";
    drivers::advance(0.3);
  }
  flow.openDropdown(kInstructions);
  EXPECT_EQ(flow.overlay() != nullptr, c.offersChoice) << "a tap on the choice box";
}

INSTANTIATE_TEST_SUITE_P(Forms, AskFormChoiceTest,
                         ::testing::Values(FormChoiceCase{"One", "flow-orders-config.json", false},
                                           FormChoiceCase{"Three", "flow-ticket-config.json", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarvik::testing
