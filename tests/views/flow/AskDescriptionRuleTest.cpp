// A description field of a form counts as answered once it holds at least ten characters, as a person
// counts them, after blanks at either end are left out; Continue follows it while the person types.
#include <gtest/gtest.h>

#include "views/flow/FlowFixture.h"

namespace tarvik::testing {
namespace {

struct DescriptionCase {
  const char* name;
  std::string typed;
  bool answered;
};

class AskDescriptionRuleTest : public FlowFixture, public ::testing::WithParamInterface<DescriptionCase> {};

TEST_P(AskDescriptionRuleTest, ContinueIsEnabledFromTheTenthCharacterOn) {
  // The pre-question form asks for the lone form's description alone.
  service().setTicketConfigFixture("flow-orders-config.json");
  settings->preQuestionForm =
      std::make_shared<PreQuestionForm>(true, std::vector<std::string>{"description"}, "Tell us first");
  start({persona(7, "Buyer")});
  ASSERT_TRUE(waitForForms());
  auto table = flow.form();
  ASSERT_NE(table, nullptr);
  table->layoutIfNeeded();
  const auto boxes = drivers::findAll<platform::TextView>(*table);
  ASSERT_FALSE(boxes.empty());

  // Still typing: the box has not been left.
  ASSERT_TRUE(drivers::typeCharacters(*boxes.front(), GetParam().typed));
  auto continueButton = drivers::findButton(*flow.screen()->view(), "Continue to Solutions");
  ASSERT_NE(continueButton, nullptr);
  EXPECT_EQ(continueButton->isEnabled(), GetParam().answered);
}

INSTANTIATE_TEST_SUITE_P(Lengths, AskDescriptionRuleTest,
                         ::testing::Values(DescriptionCase{"Nine", "123456789", false},
                                           DescriptionCase{"Ten", "1234567890", true},
                                           DescriptionCase{"NineAmongBlanks", "   123456789   ", false},
                                           DescriptionCase{"TenAmongBlanks", "  1234567890  ", true},
                                           DescriptionCase{"NineEmoji", "📦📦📦📦📦📦📦📦📦", false},
                                           DescriptionCase{"TenEmoji", "📦📦📦📦📦📦📦📦📦📦", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarvik::testing
