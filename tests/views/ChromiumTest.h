#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "support/HeadlessChromium.h"

namespace tarvik::views::testing {

enum class BrowserTestChoice { Run, Skip, Fail };

// Whether a test that needs headless Chromium runs. Without one installed it is skipped, but not under CI
// (`ci`, the environment's CI, is set and not empty): there a skip would pass a shard that checked nothing,
// so it fails.
[[nodiscard]] inline BrowserTestChoice chooseBrowserTest(bool chromiumFound, const char* ci) {
  if (chromiumFound) return BrowserTestChoice::Run;
  return ci != nullptr && *ci != '\0' ? BrowserTestChoice::Fail : BrowserTestChoice::Skip;
}

// Tests that run headless Chromium, as chooseBrowserTest() decides.
class ChromiumTest : public ::testing::Test {
 protected:
  void SetUp() override {
    chromium = locateChromium();
    switch (chooseBrowserTest(chromium.has_value(), std::getenv("CI"))) {
      case BrowserTestChoice::Run:
        return;
      case BrowserTestChoice::Fail:
        FAIL() << "Chromium is not installed, and under CI the tests that need it must run: "
                  "scripts/install-deps.sh installs Debian's chromium";
      case BrowserTestChoice::Skip:
        GTEST_SKIP()
            << "Chromium is not installed (scripts/install-deps.sh installs Debian's chromium): what "
               "needs a real browser is not checked";
    }
  }

  // Where Chromium is installed, if it is.
  [[nodiscard]] virtual std::optional<std::filesystem::path> locateChromium() const {
    return support::findChromium();
  }

  std::optional<std::filesystem::path> chromium;  // nothing when the test is skipped or has failed
};

}  // namespace tarvik::views::testing
