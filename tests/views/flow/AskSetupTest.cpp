/*
 * Tests the ask screen's buttons. A parameterised suite moves the container to the Complete step
 * for each pre-contact-form setting, with and without a host delegate. It checks which buttons
 * show, the submit title, whether Continue is enabled and whether "preform_shown" is sent. A plain
 * test calls changeBtnState on a standalone screen and checks enablement and colours.
 */
#include <gtest/gtest.h>

#include "views/flow/AskViewController.h"
#include "views/flow/FlowFixture.h"
#include "views/flow/HelperViewController.h"

namespace tarvik::testing {
namespace {

using views::AskViewController;

// One Complete-step case: the inputs preContactForm and hostDelegate, then the expected submit
// title, Continue enablement and whether the event is sent.
struct CompleteCase {
  const char* name;
  bool preContactForm;
  bool hostDelegate;
  std::string submitTitle;
  bool showsPreContactForm;
  bool preformShown;
};

class AskCompleteSetupTest : public FlowFixture, public ::testing::WithParamInterface<CompleteCase> {};

TEST_P(AskCompleteSetupTest, CompleteStepShowsSubmitTitledByThePreContactFormAndTheHost) {
  const auto& c = GetParam();
  settings->preContactForm = std::make_shared<PreContactForm>(c.preContactForm, std::vector<std::string>{});
  // Without a host delegate, the enabled pre-contact form still sends its event, but submit reads
  // "Submit Now" and Continue stays disabled.
  if (!c.hostDelegate) hostDelegate.reset();
  start({persona(7, "Buyer"), persona(8, "Seller")});

  std::dynamic_pointer_cast<views::HelperViewController>(flow.container())
      ->setSelectedMenu(MenuBarType::Complete);
  auto ask = std::dynamic_pointer_cast<AskViewController>(flow.screen());
  ASSERT_NE(ask, nullptr);
  EXPECT_TRUE(ask->continueBtn->hidden);
  EXPECT_FALSE(ask->submitBtn->hidden);
  EXPECT_TRUE(ask->solutionsBtn->hidden) << "no article found";
  // Solutions is hidden, so the submit button sits centred with no horizontal offset.
  EXPECT_EQ(ask->submitBtnCenterXConstraint->constant, 0);
  EXPECT_EQ(ask->submitBtn->currentTitle(), c.submitTitle);
  EXPECT_EQ(ask->askViewModel->isContinueEnabled, c.showsPreContactForm);

  ASSERT_TRUE(support::allExchangesEnded());
  const auto sent = events();
  // The count must be exactly 0 or 1, so sending the event twice also fails.
  EXPECT_EQ(std::count(sent.begin(), sent.end(), "preform_shown"), c.preformShown ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(PreContactForm, AskCompleteSetupTest,
                         ::testing::Values(CompleteCase{"ShownWithHost", true, true, "Continue", true, true},
                                           CompleteCase{"ShownWithoutHost", true, false, "Submit Now", false,
                                                        true},
                                           CompleteCase{"NotShown", false, true, "Submit Now", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The screen is built without the flow, so the view model and its selected persona are set by hand
// before loadView.
TEST(AskButtonStateTest, ButtonsAreEnabledOnlyWhenAskedAndTheFormValidates) {
  auto screen = std::make_shared<AskViewController>();
  auto persona = std::make_shared<Persona>(1, "key", "connector", "Customer");
  persona->isSelected = true;  // a question needs a persona to be searched for
  screen->askViewModel = std::make_shared<viewmodel::AskViewModel>(std::vector{persona});
  // loadView creates the buttons and appearance read below; before it they are not read.
  screen->loadView();
  const auto theme = screen->appearance->themeColor;

  screen->askViewModel->textDescription = "A question long enough";
  screen->changeBtnState(true);
  EXPECT_TRUE(screen->continueBtn->isEnabled());
  EXPECT_EQ(screen->submitBtn->layer.borderColor, theme);

  // In the disabled state the theme colour is drawn at 0.4 alpha for both the title and the
  // border.
  screen->changeBtnState(false);
  EXPECT_FALSE(screen->continueBtn->isEnabled());
  EXPECT_FALSE(screen->submitBtn->isEnabled());
  EXPECT_EQ(screen->continueBtn->titleColor(), theme.withAlpha(0.4));
  EXPECT_EQ(screen->continueBtn->layer.borderColor, theme.withAlpha(0.4));
}

}  // namespace
}  // namespace tarvik::testing
