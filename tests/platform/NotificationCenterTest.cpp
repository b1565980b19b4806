#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "tarvik/drivers/Drivers.h"
#include "tarvik/platform/NotificationCenter.h"

namespace tarvik::platform {
namespace {

// A screen that follows the keyboard for as long as it lives.
struct Screen {
  std::vector<std::optional<Rect>> shown;
  int hidden = 0;
  Subscription willShow = NotificationCenter::defaultCenter().addKeyboardObserver(
      KeyboardEvent::willShow,
      [this](const KeyboardNotification& note) { shown.push_back(note.frameBegin); });
  Subscription willHide = NotificationCenter::defaultCenter().addKeyboardObserver(
      KeyboardEvent::willHide, [this](const KeyboardNotification&) { ++hidden; });
};

TEST(NotificationCenterTest, KeyboardNotificationsCarryTheirFrames) {
  Screen screen;
  drivers::showKeyboard(300);
  drivers::showKeyboard(216, false);
  drivers::hideKeyboard();
  ASSERT_EQ(screen.shown.size(), 2u);
  ASSERT_TRUE(screen.shown[0]);
  EXPECT_EQ(screen.shown[0]->height(), 300);
  EXPECT_FALSE(screen.shown[1]);
  EXPECT_EQ(screen.hidden, 1);
}

TEST(NotificationCenterTest, TheSubscriptionGoesWithItsOwner) {
  auto& center = NotificationCenter::defaultCenter();
  const auto before = center.observerCount(KeyboardEvent::willShow);
  auto screen = std::make_unique<Screen>();
  EXPECT_EQ(center.observerCount(KeyboardEvent::willShow), before + 1);
  screen.reset();
  EXPECT_EQ(center.observerCount(KeyboardEvent::willShow), before);
  drivers::showKeyboard(300);  // would reach freed memory if the observer outlived its owner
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
