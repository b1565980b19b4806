/*
 * Tests ViewController containment, appearance, presentation, rotation and touch forwarding.
 * Screen logs each lifecycle callback under its name into a shared Log, so a root, its child and
 * any presented controllers write one ordered list. Containment follows the platform's pattern:
 * addChild sends willMove itself, and the container then adds the view and calls didMove. For
 * removal, willMove(nullptr) comes first and removeFromParent sends didMove(nullptr). Transitions
 * run on the main queue and finish after kTransitionDuration, so tests advance the clock before
 * reading the log.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tarvik/drivers/Drivers.h"
#include "tarvik/platform/MainQueue.h"
#include "tarvik/platform/ViewController.h"

namespace tarvik::platform {
namespace {

using Log = std::vector<std::string>;

struct Screen : ViewController {
  // The log is held through a shared_ptr, so every Screen appends to the same vector.
  Screen(std::string name, std::shared_ptr<Log> log) : name(std::move(name)), log(std::move(log)) {}
  std::string name;
  std::shared_ptr<Log> log;
  void viewDidLoad() override { log->push_back(name + " didLoad"); }
  void viewWillAppear(bool) override { log->push_back(name + " willAppear"); }
  void viewDidAppear(bool) override { log->push_back(name + " didAppear"); }
  void viewWillDisappear(bool) override { log->push_back(name + " willDisappear"); }
  void viewDidDisappear(bool) override { log->push_back(name + " didDisappear"); }
  void willMove(const std::shared_ptr<ViewController>& parent) override {
    log->push_back(name + " willMove " + (parent ? "in" : "out"));
  }
  void didMove(const std::shared_ptr<ViewController>& parent) override {
    log->push_back(name + " didMove " + (parent ? "in" : "out"));
  }
  void viewWillTransition(Size size) override {
    log->push_back(name + " transition " + std::to_string(static_cast<int>(size.width)));
    // Forwarding to the base passes the transition on to children and resizes the root view, as
    // the rotation test checks.
    ViewController::viewWillTransition(size);
  }
  void touchesBegan() override { log->push_back(name + " touches"); }
};

class ViewControllerTest : public ::testing::Test {
 protected:
  std::shared_ptr<Log> log = std::make_shared<Log>();
  std::shared_ptr<Screen> root = std::make_shared<Screen>("root", log);
  std::shared_ptr<Screen> child = std::make_shared<Screen>("child", log);
};

TEST_F(ViewControllerTest, ChildContainmentRunsInThePlatformsOrder) {
  root->addChild(child);                    // willMove(parent) comes from addChild itself
  // Views load lazily: root's view loads on this view() call, before the child's view loads.
  root->view()->addSubview(child->view());  // the child's view loads here
  child->didMove(root);                     // the container's own call
  child->willMove(nullptr);
  child->view()->removeFromSuperview();
  child->removeFromParent();  // didMove(nullptr) comes from removeFromParent itself
  EXPECT_EQ(*log, (Log{"child willMove in", "root didLoad", "child didLoad", "child didMove in",
                       "child willMove out", "child didMove out"}));
  EXPECT_TRUE(root->children().empty());
  EXPECT_EQ(child->parent(), nullptr);
}

TEST_F(ViewControllerTest, ChildrenAppearAndDisappearWithTheirParent) {
  auto host = std::make_shared<Screen>("host", log);
  root->addChild(child);
  root->view()->addSubview(child->view());
  child->didMove(root);
  log->clear();

  // Appearance goes parent then child for "will", then parent then child for "did", completing
  // only after the transition duration.
  host->present(root, true);
  MainQueue::main().advance(ViewController::kTransitionDuration);
  EXPECT_EQ(*log, (Log{"root willAppear", "child willAppear", "root didAppear", "child didAppear"}));
  EXPECT_EQ(child->appearanceState(), ViewController::AppearanceState::appeared);

  log->clear();
  root->dismiss(true);
  MainQueue::main().advance(ViewController::kTransitionDuration);
  EXPECT_EQ(*log,
            (Log{"root willDisappear", "child willDisappear", "root didDisappear", "child didDisappear"}));
}

TEST_F(ViewControllerTest, ChildAddedToOrRemovedFromAShownParentAppearsOrDisappears) {
  auto host = std::make_shared<Screen>("host", log);
  host->present(root, false);
  MainQueue::main().runUntilIdle();
  log->clear();

  // Adding a child to a parent already on screen loads the child's view and runs its appearance at
  // once, with no transition.
  root->addChild(child);
  EXPECT_EQ(*log, (Log{"child willMove in", "child didLoad", "child willAppear", "child didAppear"}));

  log->clear();
  // willMove(nullptr) comes first; removeFromParent then sends disappearance followed by didMove
  // out.
  child->willMove(nullptr);
  child->removeFromParent();
  EXPECT_EQ(*log,
            (Log{"child willMove out", "child willDisappear", "child didDisappear", "child didMove out"}));

  log->clear();
  auto hidden = std::make_shared<Screen>("hidden", log);
  child->addChild(hidden);  // a parent that is not on screen shows nothing
  EXPECT_EQ(*log, (Log{"hidden willMove in"}));
}

TEST_F(ViewControllerTest, PresentationIsOneAtATimeWithCompletionsOnTheMainQueue) {
  auto first = std::make_shared<Screen>("first", log);
  auto second = std::make_shared<Screen>("second", log);
  (void)root->view();
  log->clear();
  bool presented = false;
  root->present(first, true, [&] { presented = true; });
  // Refused because the first presentation is still in flight; its completion must never run, and
  // "second" never loads, so it is absent from the log.
  root->present(second, true, [&] { ADD_FAILURE() << "a second presentation must be refused"; });
  // The completion waits for the transition to finish.
  EXPECT_FALSE(presented);
  drivers::advance(ViewController::kTransitionDuration);
  EXPECT_TRUE(presented);
  bool dismissed = false;
  first->dismiss(true, [&] { dismissed = true; });
  drivers::advance(ViewController::kTransitionDuration);
  EXPECT_TRUE(dismissed);
  EXPECT_EQ(root->presentedViewController(), nullptr);
  EXPECT_EQ(*log, (Log{"first didLoad", "first willAppear", "first didAppear", "first willDisappear",
                       "first didDisappear"}));
}

TEST_F(ViewControllerTest, AChildPresentsThroughItsRootContainer) {
  root->addChild(child);
  auto sheet = std::make_shared<Screen>("sheet", log);
  // The child presents through root, so both report the sheet, and the sheet's presenter is root.
  child->present(sheet, false);
  drivers::runUntilIdle();
  EXPECT_EQ(root->presentedViewController(), sheet);
  EXPECT_EQ(child->presentedViewController(), sheet);
  EXPECT_EQ(sheet->presentingViewController(), root);
  child->dismiss(false);
  drivers::runUntilIdle();
  EXPECT_EQ(root->presentedViewController(), nullptr);
}

TEST_F(ViewControllerTest, RotationReachesChildrenAndTheRootViewTakesTheNewBounds) {
  root->addChild(child);
  (void)root->view();
  log->clear();
  // landscapeLeft gives a width of 812; root logs its transition before the child does.
  drivers::rotate(*root, DeviceOrientation::landscapeLeft);
  EXPECT_EQ(*log, (Log{"root transition 812", "child transition 812"}));
  EXPECT_EQ(root->view()->frame().width(), 812);
  drivers::rotate(*root, DeviceOrientation::portrait);
  EXPECT_EQ(root->view()->frame().width(), 375);
}

TEST_F(ViewControllerTest, TouchesTravelFromAViewToItsController) {
  auto button = std::make_shared<View>();
  root->view()->addSubview(button);
  // The touched view has no handler of its own, so the touch travels up to the controller owning
  // root's view.
  ASSERT_TRUE(drivers::touch(*button));
  ASSERT_FALSE(log->empty());
  EXPECT_EQ(log->back(), "root touches");
}

}  // namespace
}  // namespace tarvik::platform
