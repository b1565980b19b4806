#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "support/HeadlessChromium.h"

namespace tarvik::views::testing {

// Tests that run headless Chromium. Without one installed they are skipped, but not under CI (the
// environment sets CI): there a skip would pass a shard that checked nothing, so they fail.
class ChromiumTest : public ::testing::Test {
 protected:
  void SetUp() override {
    chromium = support::findChromium();
    if (chromium) return;
    const char* ci = std::getenv("CI");
    if (ci != nullptr && *ci != '\0') {
      FAIL() << "Chromium is not installed, and under CI the tests that need it must run: "
                "scripts/install-deps.sh installs Debian's chromium";
    }
    GTEST_SKIP() << "Chromium is not installed (scripts/install-deps.sh installs Debian's chromium): what "
                    "needs a real browser is not checked";
  }

  std::optional<std::filesystem::path> chromium;  // nothing when the test is skipped or has failed
};

}  // namespace tarvik::views::testing
