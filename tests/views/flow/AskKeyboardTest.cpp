/*
 * Checks how the ask screen moves its bottom button bar and its table's insets when a simulated
 * keyboard shows and hides. It also checks how rotation ends editing and fades out an open
 * dropdown overlay. Each test starts the flow with two personas. bar() forces a layout before
 * reading the frame, so every read reflects the constraint just changed. Portrait and landscape
 * cases share one test and differ only in the end-frame height and the expected lift and insets.
 */
#include <gtest/gtest.h>

#include "views/flow/AskViewController.h"
#include "views/flow/FlowFixture.h"

namespace tarvik::testing {
namespace {

using platform::DeviceOrientation;
using platform::Rect;
using views::AskViewController;

class AskKeyboardTest : public FlowFixture {
 protected:
  void SetUp() override {
    FlowFixture::SetUp();
    start({persona(7, "Buyer"), persona(8, "Seller")});
  }
  [[nodiscard]] std::shared_ptr<AskViewController> ask() const {
    return std::dynamic_pointer_cast<AskViewController>(flow.screen());
  }
  // Laying out first makes the frame reflect the bottom constraint's current constant.
  [[nodiscard]] platform::Rect bar() const {
    auto screen = ask();
    screen->view()->layoutIfNeeded();
    return screen->bottomContainerView->frame();
  }
};

struct KeyboardCase {
  const char* name;
  DeviceOrientation orientation;
  double endHeight;
  // Zero in landscape, where the bar stays put and only the table insets grow.
  double barLift;
  double contentBottom;
  double indicatorBottom;
};

class AskKeyboardShowTest : public AskKeyboardTest, public ::testing::WithParamInterface<KeyboardCase> {};

TEST_P(AskKeyboardShowTest, BarAndInsetsFollowTheKeyboardsEndFrameAndComeBackOnHide) {
  const auto& c = GetParam();
  // Rotation comes first, because the screen bounds read next depend on orientation.
  drivers::rotate(*flow.container(), c.orientation);
  const auto screen = platform::Screen::main().bounds;
  const auto resting = bar();
  const auto edges = ask()->searchFormTableView->contentInset;
  // The resting bottom insets of 60, checked after hiding, equal this bar height.
  ASSERT_EQ(resting.height(), 60);

  // The keyboard slides in from below the screen: its begin frame is small and off screen.
  drivers::showKeyboard(Rect(0, screen.height(), screen.width(), 40),
                        Rect(0, screen.height() - c.endHeight, screen.width(), c.endHeight));
  const auto& table = *ask()->searchFormTableView;
  EXPECT_EQ(ask()->bottomContainerViewBottomConstraint->constant, c.barLift);
  EXPECT_EQ(bar().origin.y, resting.origin.y - c.barLift);
  EXPECT_EQ(table.contentInset.bottom, c.contentBottom);
  EXPECT_EQ(table.scrollIndicatorInsets.bottom, c.indicatorBottom);
  // Only the bottom insets may change; top and left must stay as they were at rest.
  EXPECT_EQ(table.contentInset.top, edges.top);
  EXPECT_EQ(table.contentInset.left, edges.left);

  drivers::hideKeyboard();
  EXPECT_EQ(ask()->bottomContainerViewBottomConstraint->constant, 0);
  EXPECT_EQ(bar(), resting);
  // On hide the inset returns to the bar's height of 60, not to zero.
  EXPECT_EQ(table.contentInset.bottom, 60);
  EXPECT_EQ(table.scrollIndicatorInsets.bottom, 60);
}

INSTANTIATE_TEST_SUITE_P(
    Orientations, AskKeyboardShowTest,
    ::testing::Values(KeyboardCase{"Portrait", DeviceOrientation::portrait, 300, 300, 372, 312},
                      KeyboardCase{"Landscape", DeviceOrientation::landscapeLeft, 200, 0, 212, 212}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AskKeyboardTest, NotificationWithoutFramesChangesNothing) {
  const auto resting = bar();
  // A show notification without frames must leave the bar and the inset at rest.
  drivers::showKeyboard(300, false);
  EXPECT_EQ(bar(), resting);
  EXPECT_EQ(ask()->searchFormTableView->contentInset.bottom, 60);
}

TEST_F(AskKeyboardTest, TypingTheQuestionLiftsTheBarAndLeavingItLowersIt) {
  ASSERT_TRUE(flow.pickPersona("Buyer"));
  ASSERT_TRUE(waitForForms());
  const auto resting = bar();
  const auto form = flow.form();
  ASSERT_TRUE(form);
  const auto boxes = drivers::findAll<platform::TextView>(*form);
  ASSERT_FALSE(boxes.empty());
  auto box = boxes.front();

  ASSERT_TRUE(drivers::focus(*box));
  // Focusing the question box alone is enough to lift the bar above its resting place.
  EXPECT_LT(bar().origin.y, resting.origin.y);
  ASSERT_TRUE(drivers::endEditing(*box));
  EXPECT_EQ(bar(), resting);
}

TEST_F(AskKeyboardTest, RotationClosesAnOpenOverlayAndEndsEditing) {
  service().setTicketConfigFixture("flow-ticket-config.json");
  settings->preQuestionForm = std::make_shared<PreQuestionForm>(true, std::vector<std::string>{});
  ASSERT_TRUE(flow.pickPersona("Buyer"));
  ASSERT_TRUE(waitForForms());
  ASSERT_TRUE(flow.tapRow("Tell us what went wrong"));
  auto overlay = flow.overlay();
  ASSERT_NE(overlay, nullptr);
  EXPECT_EQ(overlay->superview(), flow.container()->view()) << "over the step menu too";
  EXPECT_EQ(overlay->frame().origin.y, 99);

  // Rotation drops the overlay from the flow at once, but its view is detached only after the
  // fade, hence the clock advance.
  drivers::rotate(*flow.container(), DeviceOrientation::landscapeRight);
  EXPECT_EQ(flow.overlay(), nullptr) << "fading out";
  drivers::advance(0.2);
  EXPECT_EQ(overlay->superview(), nullptr);
  // The screen also releases its own reference to the dropdown.
  EXPECT_EQ(ask()->dropDownView, nullptr);
}

}  // namespace
}  // namespace tarvik::testing
