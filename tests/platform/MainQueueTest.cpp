/*
 * Tests MainQueue::main(). Tasks run in the order they were queued, including tasks queued from
 * inside a task. Timers fire only as advance moves the virtual clock, and a cancelled timer never
 * fires. Work posted from another thread runs on the thread inside waitUntil, and waitUntil
 * returns false once its timeout passes.
 */
#include "tarvik/platform/MainQueue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "support/Patience.h"

namespace tarvik::platform {
namespace {

class MainQueueTest : public ::testing::Test {
 protected:
  MainQueue& queue = MainQueue::main();
};

TEST_F(MainQueueTest, TasksRunInOrderIncludingThoseTheyQueue) {
  std::vector<int> order;
  queue.async([&] {
    order.push_back(1);
    queue.async([&] { order.push_back(3); });
  });
  queue.async([&] { order.push_back(2); });
  // runUntilIdle returns how many tasks ran, 3 here. Task 3 was queued while task 1 ran, so it
  // joins the back of the queue, after task 2.
  EXPECT_EQ(queue.runUntilIdle(), 3u);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST_F(MainQueueTest, TimersRunOnlyWhenVirtualTimeReachesThem) {
  std::vector<int> order;
  queue.asyncAfter(1.0, [&] { order.push_back(1); });
  queue.asyncAfter(0.5, [&] {
    order.push_back(0);
    queue.asyncAfter(0.2, [&] { order.push_back(2); });  // due at 0.7, before the first
  });
  // Draining the queue does not move the clock, so no timer is due yet.
  queue.runUntilIdle();
  EXPECT_TRUE(order.empty());
  // At 0.6 only the 0.5 timer fires. The timer it queues is due 0.2 after the time it was queued,
  // at 0.7.
  queue.advance(0.6);
  EXPECT_EQ(order, (std::vector<int>{0}));
  // Reaching 1.0 fires the 0.7 timer and then the 1.0 timer, in order of due time, not in the
  // order they were queued.
  queue.advance(0.4);
  EXPECT_EQ(order, (std::vector<int>{0, 2, 1}));
  EXPECT_DOUBLE_EQ(queue.now(), 1.0);
}

TEST_F(MainQueueTest, CancelledTimerNeverRuns) {
  bool ran = false;
  // asyncAfter returns an id that cancel takes; the timer is removed before its time comes.
  const auto id = queue.asyncAfter(1, [&] { ran = true; });
  queue.cancel(id);
  queue.advance(2);
  EXPECT_FALSE(ran);
}

TEST_F(MainQueueTest, WorkPostedFromAnotherThreadRunsOnTheWaitingThread) {
  std::atomic<int> count = 0;
  const auto mainThread = std::this_thread::get_id();
  std::thread worker([&] {
    for (int i = 0; i < 50; ++i) {
      queue.async([&] {
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
        ++count;
      });
    }
  });
  // waitUntil runs posted tasks on this thread until the predicate holds or kPatience runs out.
  // The EXPECT_EQ inside each task checks the thread.
  EXPECT_TRUE(queue.waitUntil([&] { return count == 50; }, support::kPatience));
  worker.join();
}

TEST_F(MainQueueTest, WaitUntilGivesUpAfterItsTimeout) {
  // A predicate that never holds makes waitUntil return false after 0.05.
  EXPECT_FALSE(queue.waitUntil([] { return false; }, 0.05));
}

}  // namespace
}  // namespace tarvik::platform
