// Where the Complete step's buttons sit: Submit beside Solutions when articles were found, alone in the
// middle of the bar when none were.
#include <gtest/gtest.h>

#include "views/flow/FlowFixture.h"

namespace tarvik::testing {
namespace {

struct ButtonsCase {
  const char* name;
  support::LoopbackService::SearchMode search;
  double submitOffset;  // from the bar's centre
  bool showsSolutions;
};

class AskCompleteButtonsTest : public FlowFixture, public ::testing::WithParamInterface<ButtonsCase> {
 protected:
  // The person asks, and goes on to the contact step (through the articles when there are any).
  bool reachComplete() {
    if (!flow.typeQuestion("My parcel never arrived") || !flow.press("Continue to Solutions")) return false;
    if (!drivers::waitUntil([&] { return flow.selectedStep() != "ASK"; }, support::kPatience)) return false;
    if (flow.selectedStep() == "REVIEW" && !flow.press("I Need Help")) return false;
    return drivers::waitUntil([&] { return flow.selectedStep() == "COMPLETE"; }, support::kPatience);
  }

  // The visible button of the step's bar reading `title`.
  [[nodiscard]] std::shared_ptr<platform::Button> button(const std::string& title) const {
    auto screen = flow.screen();
    if (!screen) return nullptr;
    screen->view()->layoutIfNeeded();
    auto found = drivers::findButton(*screen->view(), title);
    return found && !found->isEffectivelyHidden() ? found : nullptr;
  }
  [[nodiscard]] static double offsetFromBarCentre(const platform::Button& shown) {
    const auto bar = shown.superview();
    const auto frame = shown.frame();
    return frame.origin.x + frame.width() / 2 - (bar ? bar->bounds().width() / 2 : 0);
  }
};

TEST_P(AskCompleteButtonsTest, SubmitSitsBesideSolutionsOrAloneInTheMiddle) {
  const auto& c = GetParam();
  service().setSearchMode(c.search);
  start({persona(7, "Buyer")});
  ASSERT_TRUE(waitForForms());
  ASSERT_TRUE(reachComplete());

  const auto submit = button("Submit Now");
  ASSERT_NE(submit, nullptr);
  EXPECT_DOUBLE_EQ(offsetFromBarCentre(*submit), c.submitOffset);
  const auto solutions = button("Solutions");
  ASSERT_EQ(solutions != nullptr, c.showsSolutions);
  if (solutions) {
    EXPECT_LE(solutions->frame().maxX(), submit->frame().origin.x)
        << "Solutions sits to the left of Submit, apart from it";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Articles, AskCompleteButtonsTest,
    ::testing::Values(ButtonsCase{"Found", support::LoopbackService::SearchMode::Hits, 83, true},
                      ButtonsCase{"NoneFound", support::LoopbackService::SearchMode::None, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarvik::testing
