/*
 * Tests keyboard notifications from NotificationCenter: the begin and end frames that drivers
 * post, and the keyboard shown and hidden by focus. It also tests how a Subscription ties an
 * observer to the life of whatever holds it. Screen subscribes to willShow and willHide when it is
 * built and stops observing when its Subscription members are destroyed. The later tests count
 * observers, or post again, to show that an ended observer is never called. That holds whether it
 * ends with its owner, after its centre is gone, during a post, or after removeAllObservers.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "tarvik/drivers/Drivers.h"
#include "tarvik/platform/Device.h"
#include "tarvik/platform/NotificationCenter.h"
#include "tarvik/platform/TextField.h"
#include "tarvik/platform/TextView.h"

namespace tarvik::platform {
namespace {

// A screen that follows the keyboard for as long as it lives.
struct Screen {
  // One entry per willShow: the begin frame, or nullopt when the post carries none. shownEnd holds
  // the end frames in the same order.
  std::vector<std::optional<Rect>> shown;
  std::vector<std::optional<Rect>> shownEnd;
  int hidden = 0;
  Subscription willShow = NotificationCenter::defaultCenter().addKeyboardObserver(
      KeyboardEvent::willShow, [this](const KeyboardNotification& note) {
        shown.push_back(note.frameBegin);
        shownEnd.push_back(note.frameEnd);
      });
  Subscription willHide = NotificationCenter::defaultCenter().addKeyboardObserver(
      KeyboardEvent::willHide, [this](const KeyboardNotification&) { ++hidden; });
};

TEST(NotificationCenterTest, KeyboardNotificationsCarryTheirFrames) {
  Screen screen;
  drivers::showKeyboard(300);
  // The false form still posts willShow, but with no begin frame, so shown[1] is empty.
  drivers::showKeyboard(216, false);
  drivers::hideKeyboard();
  ASSERT_EQ(screen.shown.size(), 2u);
  ASSERT_TRUE(screen.shown[0]);
  EXPECT_EQ(screen.shown[0]->height(), 300);
  EXPECT_FALSE(screen.shown[1]);
  EXPECT_EQ(screen.hidden, 1);
}

TEST(NotificationCenterTest, DriversSetTheBeginAndEndFramesApart) {
  Screen screen;
  // This form sets the begin and end frames separately, and the observer gets both exactly as
  // given.
  drivers::showKeyboard(Rect(0, 812, 375, 0), Rect(0, 521, 375, 291));
  ASSERT_EQ(screen.shown.size(), 1u);
  ASSERT_EQ(screen.shownEnd.size(), 1u);
  EXPECT_EQ(screen.shown[0], Rect(0, 812, 375, 0));
  EXPECT_EQ(screen.shownEnd[0], Rect(0, 521, 375, 291));
  // Hides the keyboard again so the shared default centre is left with it down.
  drivers::hideKeyboard();
}

TEST(NotificationCenterTest, FocusRaisesTheKeyboardOnceAndLeavingLowersIt) {
  // The default centre keeps its keyboard state between tests, so this test starts with the
  // keyboard down.
  if (NotificationCenter::defaultCenter().isKeyboardShown()) drivers::hideKeyboard();
  // An 812-point screen gives the begin frame's y of 812 and the end frame's maxY of 812 checked
  // below.
  platform::Screen::main().bounds = Rect(0, 0, 375, 812);
  auto root = std::make_shared<View>(Rect(0, 0, 375, 812));
  auto field = std::make_shared<TextField>();
  auto box = std::make_shared<TextView>();
  root->addSubview(field);
  root->addSubview(box);
  Screen screen;

  ASSERT_TRUE(drivers::focus(*field));
  // Moving focus from one input to another posts no second willShow and no willHide.
  ASSERT_TRUE(drivers::focus(*box));  // the keyboard stays up between two inputs
  ASSERT_EQ(screen.shown.size(), 1u);
  EXPECT_EQ(screen.hidden, 0);
  ASSERT_EQ(screen.shownEnd.size(), 1u);
  ASSERT_TRUE(screen.shown[0] && screen.shownEnd[0]);
  EXPECT_EQ(screen.shown[0]->origin.y, 812) << "it starts below the screen";
  EXPECT_EQ(screen.shownEnd[0]->maxY(), 812) << "and ends resting on the screen's bottom edge";
  EXPECT_GT(screen.shownEnd[0]->height(), 0);

  // Ending editing hides the keyboard and posts willHide once.
  ASSERT_TRUE(drivers::endEditing(*box));
  EXPECT_EQ(screen.hidden, 1);
  EXPECT_FALSE(NotificationCenter::defaultCenter().isKeyboardShown());
}

TEST(NotificationCenterTest, TheSubscriptionGoesWithItsOwner) {
  auto& center = NotificationCenter::defaultCenter();
  // Counted from the number before, since other observers may already be on the default centre.
  const auto before = center.observerCount(KeyboardEvent::willShow);
  auto screen = std::make_unique<Screen>();
  EXPECT_EQ(center.observerCount(KeyboardEvent::willShow), before + 1);
  screen.reset();
  EXPECT_EQ(center.observerCount(KeyboardEvent::willShow), before);
  // This post reaches no callback of the destroyed Screen, since its Subscription ended the
  // observer.
  drivers::showKeyboard(300);  // would reach freed memory if the observer outlived its owner
}

// The centre is destroyed first. Resetting the subscription afterwards must not reach the
// destroyed centre, and leaves it inactive.
TEST(NotificationCenterTest, ASubscriptionMayOutliveItsCentre) {
  // As when the process ends: the centre goes first, a screen holding a subscription after it.
  auto center = std::make_unique<NotificationCenter>();
  Subscription held =
      center->addKeyboardObserver(KeyboardEvent::willShow, [](const KeyboardNotification&) {});
  center.reset();
  held.reset();
  EXPECT_FALSE(held.isActive());
}

TEST(NotificationCenterTest, AnObserverEndedDuringAPostIsNotCalled) {
  int laterCalls = 0;
  Subscription later;
  Subscription first = NotificationCenter::defaultCenter().addKeyboardObserver(
      KeyboardEvent::willHide, [&](const KeyboardNotification&) { later.reset(); });
  later = NotificationCenter::defaultCenter().addKeyboardObserver(
      KeyboardEvent::willHide, [&](const KeyboardNotification&) { ++laterCalls; });
  drivers::hideKeyboard();
  EXPECT_EQ(laterCalls, 0);
}

TEST(NotificationCenterTest, ASubscriptionFromBeforeTheCentreWasClearedEndsNoNewerObserver) {
  auto& center = NotificationCenter::defaultCenter();
  int calls = 0;
  Subscription old = center.addKeyboardObserver(KeyboardEvent::willShow, [](const KeyboardNotification&) {});
  // After removeAllObservers, resetting the old Subscription must not end the observer added
  // later, so fresh still gets the post.
  center.removeAllObservers();
  EXPECT_EQ(center.observerCount(KeyboardEvent::willShow), 0u);
  Subscription fresh =
      center.addKeyboardObserver(KeyboardEvent::willShow, [&](const KeyboardNotification&) { ++calls; });
  old.reset();
  drivers::showKeyboard(300);
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace tarvik::platform
