#include <gtest/gtest.h>

#include <cstdio>

#include "support/ProcessReset.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

// Every test starts from, and leaves behind, a process as fresh as the first test's: no test can pass or
// fail by the order the suite runs in. Tests run the main queue on the virtual clock: timers and
// animations move only when a test advances it.
class ProcessResetListener : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override { tarvik::support::resetProcessWideState(); }
  void OnTestEnd(const ::testing::TestInfo&) override { tarvik::support::resetProcessWideState(); }
};

#if defined(__SANITIZE_ADDRESS__)
// A sanitizer report ends the whole process (CTest runs the binary in a few shards): name the test it
// happened in, beside the report, as GoogleTest names a failed one.
void nameTheCrashedTest() {
  if (const auto* test = ::testing::UnitTest::GetInstance()->current_test_info()) {
    std::fprintf(stderr, "[  CRASHED ] %s.%s\n", test->test_suite_name(), test->name());
  }
}
#endif

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new ProcessResetListener);  // gtest owns it
#if defined(__SANITIZE_ADDRESS__)
  __sanitizer_set_death_callback(nameTheCrashedTest);
#endif
  return RUN_ALL_TESTS();
}
