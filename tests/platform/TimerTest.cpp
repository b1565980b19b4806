/*
 * Tests Timer and View::animate on the main queue's virtual clock, which drivers::advance moves
 * forward. The tests cover one-shot and repeating firing times, invalidation before and during
 * ticking, and that a scheduled timer holds its block's captures only while it is valid. The
 * expected tick times assume the clock starts each test at zero.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "tarvik/drivers/Drivers.h"
#include "tarvik/platform/MainQueue.h"
#include "tarvik/platform/Timer.h"
#include "tarvik/platform/View.h"

namespace tarvik::platform {
namespace {

class TimerTest : public ::testing::Test {};

TEST_F(TimerTest, AOneShotTimerFiresOnceAfterItsInterval) {
  int fired = 0;
  auto timer = Timer::scheduledTimer(0.7, false, [&](Timer&) { ++fired; });
  // 0.69 stays short of the 0.7 interval; the next 0.01 reaches it exactly, so the timer fires at
  // its deadline, not after it.
  drivers::advance(0.69);
  EXPECT_EQ(fired, 0);
  drivers::advance(0.01);
  EXPECT_EQ(fired, 1);
  EXPECT_FALSE(timer->isValid());
  drivers::advance(5);
  EXPECT_EQ(fired, 1);
}

TEST_F(TimerTest, ARepeatingTimerTicksEverySecondUntilItInvalidatesItself) {
  std::vector<double> ticks;
  auto timer = Timer::scheduledTimer(1.0, true, [&](Timer& self) {
    ticks.push_back(MainQueue::main().now());
    if (ticks.size() == 3) self.invalidate();
  });
  // Ticks at 1, 2 and 3; invalidating from inside the third tick cancels the rest of the 10
  // seconds.
  drivers::advance(10);
  EXPECT_EQ(ticks, (std::vector<double>{1, 2, 3}));
  EXPECT_FALSE(timer->isValid());
}

TEST_F(TimerTest, InvalidatingBeforeTheFirstTickCancelsIt) {
  int fired = 0;
  auto timer = Timer::scheduledTimer(0.7, false, [&](Timer&) { ++fired; });
  drivers::advance(0.5);
  timer->invalidate();
  drivers::advance(1);
  EXPECT_EQ(fired, 0);
  // Invalidating also removes the queued tick from the main queue rather than just muting it.
  EXPECT_EQ(MainQueue::main().pendingCount(), 0u);
}

TEST_F(TimerTest, AScheduledTimerKeepsWhatItsBlockHoldsUntilItStops) {
  auto owner = std::make_shared<View>();
  std::weak_ptr<View> watch = owner;
  (void)Timer::scheduledTimer(1.0, true, [owner](Timer& self) {
    // tag goes 0 then 1. The first tick keeps the timer running; the second invalidates it, which
    // releases the captured owner.
    if (owner->tag++ == 1) self.invalidate();
  });
  owner.reset();
  drivers::advance(1);
  EXPECT_FALSE(watch.expired()) << "the running timer holds its block's captures";
  drivers::advance(1);
  EXPECT_TRUE(watch.expired()) << "an invalidated timer lets them go";
}

TEST_F(TimerTest, AnimationsApplyTheirEndStateAtOnceAndCompleteAfterTheDuration) {
  auto view = std::make_shared<View>();
  view->alpha = 0;
  bool finished = false;
  // The animation block's end state applies at once, and the completion runs with true only once
  // the 0.2-second duration has passed.
  View::animate(
      0.2, [&] { view->alpha = 1; }, [&](bool done) { finished = done; });
  EXPECT_EQ(view->alpha, 1);
  EXPECT_FALSE(finished);
  drivers::advance(0.2);
  EXPECT_TRUE(finished);
}

}  // namespace
}  // namespace tarvik::platform
