#pragma once

#include <functional>
#include <memory>

#include "tarvik/platform/MainQueue.h"

namespace tarvik::platform {

// A one-shot or repeating timer on the main queue's clock (the virtual one in tests). The main queue
// holds a scheduled timer, and the timer holds its block, until it fires for the last time or is
// invalidated: a block that captures its owner keeps the owner alive that long, as on the platform.
// A repeating timer fires every `interval` seconds after it was scheduled, at exact multiples.
class Timer : public std::enable_shared_from_this<Timer> {
 public:
  using Block = std::function<void(Timer&)>;

  [[nodiscard]] static std::shared_ptr<Timer> scheduledTimer(double interval, bool repeats, Block block);

  Timer(double interval, bool repeats, Block block);
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  // Stops the timer for good and lets go of its block. Safe from inside the block.
  void invalidate();
  [[nodiscard]] bool isValid() const { return valid_; }
  [[nodiscard]] double timeInterval() const { return interval_; }
  [[nodiscard]] bool repeats() const { return repeats_; }
  [[nodiscard]] int fireCount() const { return fired_; }

 private:
  void schedule();
  void tick();

  double interval_;
  bool repeats_;
  Block block_;
  bool valid_ = true;
  int fired_ = 0;
  MainQueue::TimerId pending_ = 0;
};

}  // namespace tarvik::platform
