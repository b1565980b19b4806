#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>

namespace tarvik::platform {

// The main thread's run loop. UI objects, view models and the flow are touched only from tasks it runs;
// other threads hand work over with async(), which is safe from any thread.
//
// Two clocks: the real one (a host app drives run() or calls runUntilIdle() from its own loop) and a
// virtual one for tests, where time moves only through advance(), so countdowns and timers never sleep.
class MainQueue {
 public:
  using Task = std::function<void()>;
  using TimerId = std::uint64_t;

  // The process's main queue.
  [[nodiscard]] static MainQueue& main();

  void async(Task task);
  // Runs the task once `seconds` have passed on the queue's clock. The id cancels it.
  TimerId asyncAfter(double seconds, Task task);
  void cancel(TimerId id);

  // Runs every task that is ready and every timer that is due, including those they queue, without
  // waiting. Returns how many ran.
  std::size_t runUntilIdle();
  // Virtual clock: moves time forward by `seconds`, running timers in due order as their time comes.
  // Real clock: waits that long while running what comes in.
  void advance(double seconds);
  // Runs ready work and waits (real time, at most `timeout` seconds) for work posted from other threads
  // until the predicate holds. The predicate is also asked every few milliseconds, since what it reads may
  // change on another thread without posting anything. Returns the predicate's last value.
  bool waitUntil(const std::function<bool()>& predicate, double timeout);
  // Real clock: runs until stop(). Blocks the calling thread, which becomes the main thread.
  void run();
  void stop();

  // Seconds since the clock started.
  [[nodiscard]] double now() const;
  void useVirtualClock(bool isVirtual);
  [[nodiscard]] bool usesVirtualClock() const;
  // Drops every queued task and timer and sets the virtual clock to zero (tests).
  void reset();
  [[nodiscard]] std::size_t pendingCount() const;

 private:
  struct Timer {
    TimerId id;
    Task task;
  };
  bool runOne();  // runs the next ready task or due timer; false when there is none
  double realNow() const;

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Task> ready_;
  std::multimap<double, Timer> timers_;  // due time -> timer, stable for equal times
  TimerId nextId_ = 1;
  bool virtual_ = false;
  double virtualNow_ = 0;
  bool stopped_ = false;
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace tarvik::platform
