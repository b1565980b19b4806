/*
 * Checks AlertController presentation through the test drivers. An animated alert cannot be tapped
 * until advance has run out its transition, and tapping a title that no action has fails. Tapping
 * an action starts the dismissal, and its handler runs only once the alert is gone. An action
 * sheet keeps the view it was anchored to.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tarvik/drivers/Drivers.h"
#include "tarvik/platform/AlertController.h"
#include "tarvik/platform/MainQueue.h"

namespace tarvik::platform {
namespace {

class AlertControllerTest : public ::testing::Test {
 protected:
  std::shared_ptr<ViewController> screen = std::make_shared<ViewController>();
};

TEST_F(AlertControllerTest, TappingAnActionDismissesTheAlertThenRunsItsHandler) {
  std::vector<std::string> log;
  auto alert = std::make_shared<AlertController>("Error", "Try again", AlertStyle::alert);
  // The handler records whether an alert is still presented, so the expected "handler" proves it
  // runs after the dismissal has finished.
  alert->addAction({"Ok", AlertActionStyle::defaultStyle, [&] {
                      log.push_back(screen->presentedViewController() ? "handler while shown" : "handler");
                    }});
  alert->addAction({"Cancel", AlertActionStyle::cancel, nullptr});
  screen->present(alert, true);
  drivers::runUntilIdle();
  // runUntilIdle alone does not end an animated transition; only advancing by kTransitionDuration
  // makes the actions tappable.
  EXPECT_FALSE(drivers::tapAlertAction(*screen, "Ok")) << "not on screen before the transition ends";
  drivers::advance(ViewController::kTransitionDuration);
  EXPECT_EQ(drivers::presentedAlert(*screen), alert);
  EXPECT_FALSE(drivers::tapAlertAction(*screen, "Retry"));
  ASSERT_TRUE(drivers::tapAlertAction(*screen, "Ok"));
  drivers::advance(ViewController::kTransitionDuration);
  EXPECT_EQ(log, std::vector<std::string>{"handler"});
  EXPECT_EQ(screen->presentedViewController(), nullptr);
}

TEST_F(AlertControllerTest, AnActionSheetKeepsItsAnchor) {
  auto anchor = std::make_shared<View>();
  screen->view()->addSubview(anchor);
  auto sheet = std::make_shared<AlertController>("Add a File", std::nullopt, AlertStyle::actionSheet);
  sheet->sourceView = anchor;
  sheet->addAction({"Cancel", AlertActionStyle::cancel, nullptr});
  // Presented without animation, so runUntilIdle is enough for Cancel to be tappable.
  screen->present(sheet, false);
  drivers::runUntilIdle();
  // sourceView is held weakly, and lock returns the anchor because the screen's view still owns
  // it.
  EXPECT_EQ(drivers::presentedAlert(*screen)->sourceView.lock(), anchor);
  EXPECT_TRUE(drivers::tapAlertAction(*screen, "Cancel"));
}

}  // namespace
}  // namespace tarvik::platform
