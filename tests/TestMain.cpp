#include <gtest/gtest.h>

#include "tarvik/platform/MainQueue.h"

// Tests run the main queue on the virtual clock: timers and animations move only when a test advances it.
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  tarvik::platform::MainQueue::main().useVirtualClock(true);
  return RUN_ALL_TESTS();
}
