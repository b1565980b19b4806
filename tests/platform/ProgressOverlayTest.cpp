/*
 * Tests that ProgressOverlay blocks touches to the view it is shown on until it is hidden, using
 * the drivers' tap and row selection. The fixture puts a button inside a container and a second
 * button beside the container, and counts the taps each one receives. The tests show an overlay on
 * the container and check which taps still get through. A last test covers the drivers' own
 * refusal of hidden, disabled or non-interactive targets.
 */
#include <gtest/gtest.h>

#include <memory>

#include "tarvik/drivers/Drivers.h"
#include "tarvik/platform/Button.h"
#include "tarvik/platform/MainQueue.h"
#include "tarvik/platform/ProgressOverlay.h"
#include "tarvik/platform/TableView.h"

namespace tarvik::platform {
namespace {

class ProgressOverlayTest : public ::testing::Test {
 protected:
  // `outside` is a sibling of `container`, not a child of it, which is why a tap on it still gets
  // through while the overlay is up.
  void SetUp() override {
    screen->addSubview(container);
    container->addSubview(button);
    screen->addSubview(outside);
    button->addAction(ControlEvent::touchUpInside, [this] { ++taps; });
    outside->addAction(ControlEvent::touchUpInside, [this] { ++outsideTaps; });
  }
  std::shared_ptr<View> screen = std::make_shared<View>(Rect(0, 0, 320, 480));
  std::shared_ptr<View> container = std::make_shared<View>(Rect(0, 0, 320, 400));
  std::shared_ptr<Button> button = std::make_shared<Button>();
  std::shared_ptr<Button> outside = std::make_shared<Button>();
  int taps = 0;
  int outsideTaps = 0;
};

TEST_F(ProgressOverlayTest, TapsUnderTheOverlayAreIgnoredUntilItGoes) {
  ProgressOverlay::show(*container, true);
  EXPECT_TRUE(ProgressOverlay::isShown(*container));
  // The driver reports false when the touch never reaches the button, and the button's action does
  // not run.
  EXPECT_FALSE(drivers::tap(*button));
  EXPECT_TRUE(drivers::tap(*outside)) << "the overlay covers only the view it was shown on";
  ProgressOverlay::hide(*container, true);
  EXPECT_TRUE(drivers::tap(*button));
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(outsideTaps, 1);
}

TEST_F(ProgressOverlayTest, ShowingTwiceKeepsOneOverlay) {
  ProgressOverlay::show(*container, false);
  // A second show on the same view must not stack a second overlay; otherwise the single hide
  // would leave one behind and the final tap would fail.
  ProgressOverlay::show(*container, false);
  ProgressOverlay::hide(*container, false);
  EXPECT_FALSE(ProgressOverlay::isShown(*container));
  EXPECT_TRUE(drivers::tap(*button));
}

TEST_F(ProgressOverlayTest, RowSelectionUnderTheOverlayIsIgnored) {
  auto table = std::make_shared<TableView>(Rect(0, 0, 320, 300));
  container->addSubview(table);
  ProgressOverlay::show(*container, false);
  EXPECT_FALSE(drivers::selectRow(*table, {0, 0}));
}

TEST_F(ProgressOverlayTest, HiddenDisabledOrNonInteractiveViewsTakeNoTap) {
  button->setEnabled(false);
  EXPECT_FALSE(drivers::tap(*button));
  button->setEnabled(true);
  // The container's state, not the button's, is what blocks these taps: a hidden ancestor or an
  // ancestor with interaction off stops a touch to its subviews.
  container->hidden = true;
  EXPECT_FALSE(drivers::tap(*button));
  container->hidden = false;
  container->userInteractionEnabled = false;
  EXPECT_FALSE(drivers::tap(*button));
  // None of the refused taps ran the button's action.
  EXPECT_EQ(taps, 0);
}

}  // namespace
}  // namespace tarvik::platform
