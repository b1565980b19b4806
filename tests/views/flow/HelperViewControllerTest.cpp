/*
 * Tests for HelperViewController, the container that shows one child screen per step under a
 * three-tab menu. Each test starts the flow through the fixture, then reaches the container with
 * container() and single menu cells with tab(). The tests cover the first Ask screen, how the tabs
 * look, tab sizes in both orientations, theming, swapping the child on a step change, and teardown
 * on Exit Help and on stopTarvik. A tab tap is expected never to change the step; only
 * setSelectedMenu does.
 */
#include "views/flow/HelperViewController.h"

#include <gtest/gtest.h>

#include "tarvik/platform/NotificationCenter.h"
#include "views/flow/AskViewController.h"
#include "views/flow/FlowFixture.h"
#include "views/flow/MenuCell.h"
#include "views/review/ReviewViewController.h"

namespace tarvik::testing {
namespace {

using platform::KeyboardEvent;
using platform::NotificationCenter;
using views::AskViewController;
using views::HelperViewController;
using views::MenuCell;

class HelperViewControllerTest : public FlowFixture {
 protected:
  // Returns null when the flow's container is some other type, which is why the tests assert it is
  // not null before using it.
  [[nodiscard]] std::shared_ptr<HelperViewController> container() const {
    return std::dynamic_pointer_cast<HelperViewController>(flow.container());
  }
  [[nodiscard]] std::shared_ptr<MenuCell> tab(int item) const {
    auto menu = flow.menu();
    // Lays the menu out first so cellForItem has cells to return; item is the tab index in section
    // 0.
    menu->layoutIfNeeded();
    return std::dynamic_pointer_cast<MenuCell>(menu->cellForItem(platform::IndexPath::forItem(item, 0)));
  }
};

TEST_F(HelperViewControllerTest, StartShowsTheAskStepInTheContainer) {
  start({persona(7, "Buyer"), persona(8, "Seller")});

  auto root = container();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->selectedMenu(), MenuBarType::Ask);
  EXPECT_EQ(flow.selectedStep(), "ASK");
  // Exactly one child: the container holds only the screen of the current step.
  ASSERT_EQ(root->children().size(), 1U);
  auto ask = std::dynamic_pointer_cast<AskViewController>(flow.screen());
  ASSERT_NE(ask, nullptr);
  EXPECT_EQ(ask->appearanceState(), platform::ViewController::AppearanceState::appeared)
      << "the child screen appears with the container";
  // The child's view is expected to fill containerView and to be its subview.
  EXPECT_EQ(ask->view()->frame(), root->containerView->bounds());
  EXPECT_EQ(ask->view()->superview(), root->containerView);
  EXPECT_EQ(ask->askViewModel->menuBarType(), MenuBarType::Ask);
  EXPECT_FALSE(ask->askViewModel->didSolveAnswer);
  EXPECT_EQ(ask->solutionCount, 0);
  EXPECT_NE(root->clientService(), nullptr);
  ASSERT_NE(root->analyticsManager(), nullptr);
  // The Ask screen is expected to hold the container's own analytics manager, the same pointer,
  // while no persona is chosen.
  EXPECT_EQ(ask->analyticsManager, root->analyticsManager()) << "handed over until a persona is chosen";
}

TEST_F(HelperViewControllerTest, MenuShowsThreeTabsWithOnlyTheCurrentOneHighlighted) {
  start({persona(7, "Buyer"), persona(8, "Seller")});

  const std::vector<std::string> titles{"ASK", "REVIEW", "COMPLETE"};
  for (int item = 0; item < 3; ++item) {
    auto cell = tab(item);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->titleLabel->text(), titles[static_cast<std::size_t>(item)]);
    // Only item 0 (ASK, the starting step) shows its highlight line, so hidden equals item != 0.
    EXPECT_EQ(cell->highlightedLineView->hidden, item != 0) << titles[static_cast<std::size_t>(item)];
    EXPECT_EQ(cell->titleLabel->textColor, platform::Color::white());
  }
  auto screen = flow.screen();
  // selectItem reports the tap as handled, yet the step and the child screen stay as they were.
  EXPECT_TRUE(drivers::selectItem(*flow.menu(), platform::IndexPath::forItem(2, 0)));
  EXPECT_EQ(container()->selectedMenu(), MenuBarType::Ask) << "a tab tap never changes the step";
  EXPECT_EQ(flow.screen(), screen);
  EXPECT_NE(drivers::findButton(*container()->view(), "Exit Help"), nullptr);
}

// One orientation's expectation: the size of a tab and the section insets, for a menu 600 by 80.
struct MenuSizeCase {
  const char* name;
  platform::DeviceOrientation orientation;
  platform::Size tab;
  platform::EdgeInsets insets;
};

class MenuSizeTest : public HelperViewControllerTest, public ::testing::WithParamInterface<MenuSizeCase> {};

TEST_P(MenuSizeTest, TabsFillTheMenuInPortraitAndTheInsetWidthInLandscape) {
  start({persona(7, "Buyer")});
  auto root = container();
  drivers::rotate(*root, GetParam().orientation);
  root->view()->layoutIfNeeded();
  auto& menu = *root->menuCollectionView;
  // The frame is set after layout so that sizeForItemAt and insetForSectionAt see a width of 600.
  menu.setFrame(platform::Rect(0, 0, 600, 80));

  EXPECT_EQ(root->sizeForItemAt(menu, platform::IndexPath::forItem(1, 0)), GetParam().tab);
  EXPECT_EQ(root->insetForSectionAt(menu, 0), GetParam().insets);
}

// Portrait: 600 / 3 = 200 wide and the full 80 high, with no insets. Landscape: 100 of inset on
// each side leaves 400, so each tab is 400 / 3 ≈ 133.3 wide and 54 high.
INSTANTIATE_TEST_SUITE_P(Orientations, MenuSizeTest,
                         ::testing::Values(MenuSizeCase{"Portrait",
                                                        platform::DeviceOrientation::portrait,
                                                        {200, 80},
                                                        {0, 0, 0, 0}},
                                           MenuSizeCase{"Landscape",
                                                        platform::DeviceOrientation::landscapeLeft,
                                                        {(600 - 200) / 3.0, 54},
                                                        {0, 100, 0, 100}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HelperViewControllerTest, ThemedAppearanceColoursTheBarAndTheHighlight) {
  // The first colour is expected on the status bar and the menu background, the second on the
  // highlight line.
  const platform::Color background{0.1, 0.2, 0.3, 1};
  const platform::Color bar{0.9, 0.1, 0.1, 1};
  auto themed = std::make_shared<TarvikAppearance>(background, bar, platform::Color{0, 0, 1, 1});
  TarvikParams params({persona(7, "Buyer")}, settings);
  ::testing::internal::CaptureStdout();
  sdk = std::make_unique<TarvikSDK>(params);
  ::testing::internal::GetCapturedStdout();
  sdk->startTarvik(host, themed);
  // Lets the presentation transition finish before the views are read.
  drivers::advance(platform::ViewController::kTransitionDuration);

  EXPECT_EQ(container()->statusBarView->backgroundColor, background);
  EXPECT_EQ(container()->menuCollectionView->backgroundColor, background);
  EXPECT_EQ(tab(0)->highlightedLineView->backgroundColor, bar);
}

TEST_F(HelperViewControllerTest, StepChangeSwapsTheChildAndIgnoresTheSameStep) {
  start({persona(7, "Buyer"), persona(8, "Seller")});
  auto root = container();
  auto first = flow.screen();
  // A weak reference, so the test can tell whether the container let go of the first screen.
  std::weak_ptr<platform::ViewController> gone = first;

  root->setSelectedMenu(MenuBarType::Ask);
  // Selecting the step already shown, or no step at all, keeps the same child.
  root->setSelectedMenu(std::nullopt);
  EXPECT_EQ(flow.screen(), first) << "the current step or none keeps the child";

  root->setSelectedMenu(MenuBarType::Complete);
  // Drops the test's own strong reference, so only the container could still keep the old screen
  // alive when the test checks expiry.
  first.reset();
  ASSERT_EQ(root->children().size(), 1U);
  // The Complete step uses an AskViewController as well, told apart by its view model's
  // menuBarType.
  auto complete = std::dynamic_pointer_cast<AskViewController>(flow.screen());
  ASSERT_NE(complete, nullptr);
  EXPECT_EQ(complete->askViewModel->menuBarType(), MenuBarType::Complete);
  EXPECT_EQ(complete->appearanceState(), platform::ViewController::AppearanceState::appeared);
  EXPECT_EQ(flow.selectedStep(), "COMPLETE");
  EXPECT_TRUE(gone.expired()) << "the previous screen goes with its step";

  root->setSelectedMenu(MenuBarType::Review);
  auto review = std::dynamic_pointer_cast<views::ReviewViewController>(flow.screen());
  ASSERT_NE(review, nullptr);
  // The Review screen is expected to have the container as its delegate and to share the
  // container's analytics manager and appearance.
  EXPECT_EQ(review->delegate.lock(), root);
  EXPECT_EQ(review->analyticsManager, root->analyticsManager());
  EXPECT_EQ(review->appearance, root->appearance);
  EXPECT_EQ(flow.selectedStep(), "REVIEW");
  EXPECT_EQ(root->children().size(), 1U);
}

TEST_F(HelperViewControllerTest, ExitEmptiesOnlyTheContainersPersonasAndCloses) {
  auto buyer = persona(7, "Buyer");
  start({buyer, persona(8, "Seller")});
  // Weak, so the test can check that the container is destroyed after it closes.
  std::weak_ptr<HelperViewController> root = container();

  EXPECT_TRUE(flow.press("Exit Help"));
  // The persona list is empty at once, before the closing transition runs.
  EXPECT_TRUE(root.lock()->userTypes.empty());
  drivers::advance(platform::ViewController::kTransitionDuration);
  EXPECT_EQ(host->presentedViewController(), nullptr);
  EXPECT_TRUE(root.expired());
  // Only the container's list is emptied; the persona objects themselves stay valid.
  EXPECT_TRUE(buyer->isValid());
}

TEST_F(HelperViewControllerTest, StopLeavesNoContainerAndNoKeyboardObserver) {
  const auto& center = NotificationCenter::defaultCenter();
  // The default center is shared across tests, so the check counts against this starting value
  // rather than zero.
  const auto showObservers = center.observerCount(KeyboardEvent::willShow);
  start({persona(7, "Buyer"), persona(8, "Seller")});
  std::weak_ptr<platform::ViewController> root = flow.container();
  std::weak_ptr<platform::ViewController> screen = flow.screen();
  // Starting the flow adds exactly one willShow observer, and stopping is expected to remove it
  // again.
  EXPECT_EQ(center.observerCount(KeyboardEvent::willShow), showObservers + 1);

  sdk->stopTarvik();
  drivers::advance(platform::ViewController::kTransitionDuration);

  EXPECT_EQ(host->presentedViewController(), nullptr);
  EXPECT_TRUE(root.expired());
  EXPECT_TRUE(screen.expired());
  EXPECT_EQ(center.observerCount(KeyboardEvent::willShow), showObservers);
  EXPECT_EQ(center.observerCount(KeyboardEvent::willHide), 0U);
}

}  // namespace
}  // namespace tarvik::testing
