/*
 * Keeps a queue of ready tasks and a time-ordered set of timers behind one mutex, drained by
 * whichever thread calls the run methods. Ready tasks run before any due timer. Time is either
 * real seconds since start_ or a virtual clock that only advance moves, so timers can be fired
 * step by step. Tasks are taken out under the lock and run after it is released, so a running task
 * may post or cancel work.
 */
#include "tarvik/platform/MainQueue.h"

#include <algorithm>
#include <utility>

namespace tarvik::platform {

MainQueue& MainQueue::main() {
  static MainQueue queue;
  return queue;
}

void MainQueue::async(Task task) {
  {
    std::lock_guard lock(mutex_);
    ready_.push_back(std::move(task));
  }
  // Waiters are woken after the lock is released, so they can take it at once.
  wake_.notify_all();
}

MainQueue::TimerId MainQueue::asyncAfter(double seconds, Task task) {
  TimerId id;
  {
    std::lock_guard lock(mutex_);
    id = nextId_++;
    // A timer's key is an absolute time on the clock in use when it is posted.
    const double base = virtual_ ? virtualNow_ : realNow();
    // Negative delays count as zero. In the multimap, timers due at the same time keep their
    // posting order.
    timers_.emplace(base + std::max(0.0, seconds), Timer{id, std::move(task)});
  }
  wake_.notify_all();
  return id;
}

void MainQueue::cancel(TimerId id) {
  Task dropped;  // destroyed outside the lock: its captures may cancel or post in their destructors
  std::lock_guard lock(mutex_);
  // Timers are keyed by time, so the id is found by a linear search. An unknown or already fired
  // id does nothing.
  auto it =
      std::find_if(timers_.begin(), timers_.end(), [id](const auto& entry) { return entry.second.id == id; });
  if (it != timers_.end()) {
    dropped = std::move(it->second.task);
    timers_.erase(it);
  }
}

double MainQueue::realNow() const {
  // Uses the steady clock, so changes to the wall clock do not move timers.
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

double MainQueue::now() const {
  std::lock_guard lock(mutex_);
  return virtual_ ? virtualNow_ : realNow();
}

bool MainQueue::runOne() {
  Task task;
  {
    std::lock_guard lock(mutex_);
    if (!ready_.empty()) {
      task = std::move(ready_.front());
      ready_.pop_front();
    } else if (!timers_.empty() && timers_.begin()->first <= (virtual_ ? virtualNow_ : realNow())) {
      task = std::move(timers_.begin()->second.task);
      timers_.erase(timers_.begin());
    } else {
      return false;
    }
  }
  if (task) task();
  return true;
}

std::size_t MainQueue::runUntilIdle() {
  std::size_t count = 0;
  while (runOne()) ++count;
  return count;
}

void MainQueue::advance(double seconds) {
  if (!usesVirtualClock()) {
    const double until = now() + seconds;
    // On the real clock this just pumps the queue until that much time has passed.
    waitUntil([&] { return now() >= until; }, seconds);
    return;
  }
  double target;
  {
    std::lock_guard lock(mutex_);
    // The target is fixed up front, and a negative step leaves time where it is.
    target = virtualNow_ + std::max(0.0, seconds);
  }
  runUntilIdle();
  // Each pass moves virtual time to the earliest timer due by the target and runs everything then
  // due. Timers posted inside the window therefore fire too. From 0 with timers at 1 and 3,
  // advance(2) runs the first, stops at 2, and leaves the timer at 3 pending.
  for (;;) {
    {
      std::lock_guard lock(mutex_);
      if (timers_.empty() || timers_.begin()->first > target) {
        virtualNow_ = target;
        break;
      }
      virtualNow_ = std::max(virtualNow_, timers_.begin()->first);
    }
    runUntilIdle();
  }
  // A last drain runs whatever became ready after the final step.
  runUntilIdle();
}

bool MainQueue::waitUntil(const std::function<bool()>& predicate, double timeout) {
  const auto deadline =
      std::chrono::steady_clock::now() +
      std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(timeout));
  for (;;) {
    runUntilIdle();
    // The predicate is checked only after the queue has been drained. Once it holds, this returns
    // true.
    if (predicate()) return true;
    std::unique_lock lock(mutex_);
    // A predicate may read state that another thread changes without posting work: look again soon.
    auto wakeAt = std::min(deadline, std::chrono::steady_clock::now() + std::chrono::milliseconds(5));
    // On the real clock the wait also ends when the earliest timer is due. On the virtual clock,
    // waiting never makes a timer due.
    if (!virtual_ && !timers_.empty()) {
      const auto due = start_ + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                    std::chrono::duration<double>(timers_.begin()->first));
      wakeAt = std::min(wakeAt, due);
    }
    // At the deadline, the predicate's answer at that moment is returned.
    if (std::chrono::steady_clock::now() >= deadline) return predicate();
    // Wakes for a new ready task or at wakeAt, then loops to drain and check again.
    wake_.wait_until(lock, wakeAt, [&] { return !ready_.empty(); });
  }
}

void MainQueue::run() {
  {
    std::lock_guard lock(mutex_);
    // Clearing the flag first means a stop made before run is forgotten.
    stopped_ = false;
  }
  for (;;) {
    runUntilIdle();
    std::unique_lock lock(mutex_);
    if (stopped_) return;
    if (!ready_.empty()) continue;
    // Virtual timers wait for advance, so here only new work or stop can wake the loop. On the
    // real clock, a timer posted to an empty set also wakes it, so it can wait for that timer's
    // due time.
    if (timers_.empty() || virtual_) {
      wake_.wait(lock, [&] { return !ready_.empty() || stopped_ || (!virtual_ && !timers_.empty()); });
    } else {
      const auto due = start_ + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                    std::chrono::duration<double>(timers_.begin()->first));
      wake_.wait_until(lock, due, [&] { return !ready_.empty() || stopped_; });
    }
  }
}

void MainQueue::stop() {
  {
    std::lock_guard lock(mutex_);
    stopped_ = true;
  }
  // Wakes a waiting run so it sees stopped_ and returns.
  wake_.notify_all();
}

void MainQueue::useVirtualClock(bool isVirtual) {
  std::lock_guard lock(mutex_);
  virtual_ = isVirtual;
}

bool MainQueue::usesVirtualClock() const {
  std::lock_guard lock(mutex_);
  return virtual_;
}

void MainQueue::reset() {
  // Pending work is swapped out under the lock. Virtual time returns to 0, while the choice of
  // clock is kept.
  std::deque<Task> ready;
  std::multimap<double, Timer> timers;
  {
    std::lock_guard lock(mutex_);
    ready.swap(ready_);
    timers.swap(timers_);
    virtualNow_ = 0;
    stopped_ = false;
  }
  // Destroyed outside the lock: a task's captures may post again while they go.
}

std::size_t MainQueue::pendingCount() const {
  std::lock_guard lock(mutex_);
  // Timers that are not yet due count as pending.
  return ready_.size() + timers_.size();
}

}  // namespace tarvik::platform
