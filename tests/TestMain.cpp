#include <gtest/gtest.h>

#include "support/ProcessReset.h"

namespace {

// Every test starts from, and leaves behind, a process as fresh as the first test's: no test can pass or
// fail by the order the suite runs in. Tests run the main queue on the virtual clock: timers and
// animations move only when a test advances it.
class ProcessResetListener : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override { tarvik::support::resetProcessWideState(); }
  void OnTestEnd(const ::testing::TestInfo&) override { tarvik::support::resetProcessWideState(); }
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new ProcessResetListener);  // gtest owns it
  return RUN_ALL_TESTS();
}
