#include "tarvik/platform/Timer.h"

#include <algorithm>

namespace tarvik::platform {

std::shared_ptr<Timer> Timer::scheduledTimer(double interval, bool repeats, Block block) {
  auto timer = std::make_shared<Timer>(interval, repeats, std::move(block));
  timer->schedule();
  return timer;
}

// The platform treats an interval of zero or less as a tenth of a millisecond.
Timer::Timer(double interval, bool repeats, Block block)
    : interval_(std::max(interval, 0.0001)), repeats_(repeats), block_(std::move(block)) {}

void Timer::schedule() {
  pending_ = MainQueue::main().asyncAfter(interval_, [self = shared_from_this()] { self->tick(); });
}

void Timer::tick() {
  pending_ = 0;
  if (!valid_) return;
  ++fired_;
  if (repeats_) {
    schedule();
  } else {
    valid_ = false;
  }
  auto block = block_;  // the block may invalidate the timer, which lets go of block_
  if (block) block(*this);
  if (!valid_) block_ = nullptr;
}

void Timer::invalidate() {
  if (!valid_) return;
  valid_ = false;
  if (pending_ != 0) MainQueue::main().cancel(pending_);
  pending_ = 0;
  block_ = nullptr;
}

}  // namespace tarvik::platform
