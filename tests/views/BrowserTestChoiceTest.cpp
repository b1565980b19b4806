// A test that needs headless Chromium runs wherever one is installed; without one it is skipped on a
// developer's machine and fails under CI, whatever CI is set to.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include "views/ChromiumTest.h"

namespace tarvik::views::testing {
namespace {

struct ChoiceCase {
  std::string name;
  bool chromiumFound;
  std::optional<std::string> ci;  // nothing: CI is not set
  BrowserTestChoice expected;
};

void PrintTo(const ChoiceCase& c, std::ostream* out) {
  *out << c.name;
}

class BrowserTestChoiceTest : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(BrowserTestChoiceTest, FollowsTheBrowserAndCI) {
  const auto& c = GetParam();
  EXPECT_EQ(chooseBrowserTest(c.chromiumFound, c.ci ? c.ci->c_str() : nullptr), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    BrowserAndCI, BrowserTestChoiceTest,
    ::testing::Values(ChoiceCase{"FoundWithoutCI", true, std::nullopt, BrowserTestChoice::Run},
                      ChoiceCase{"FoundWithEmptyCI", true, "", BrowserTestChoice::Run},
                      ChoiceCase{"FoundUnderCI", true, "true", BrowserTestChoice::Run},
                      ChoiceCase{"MissingWithoutCI", false, std::nullopt, BrowserTestChoice::Skip},
                      ChoiceCase{"MissingWithEmptyCI", false, "", BrowserTestChoice::Skip},
                      ChoiceCase{"MissingUnderCI", false, "true", BrowserTestChoice::Fail},
                      ChoiceCase{"MissingUnderCISetToOne", false, "1", BrowserTestChoice::Fail}),
    [](const auto& info) { return info.param.name; });

// The environment's CI set to a value for as long as it lives.
class ScopedCI {
 public:
  explicit ScopedCI(const char* value) {
    if (const char* was = std::getenv("CI")) was_ = was;
    setenv("CI", value, 1);
  }
  ~ScopedCI() {
    if (was_) {
      setenv("CI", was_->c_str(), 1);
    } else {
      unsetenv("CI");
    }
  }
  ScopedCI(const ScopedCI&) = delete;
  ScopedCI& operator=(const ScopedCI&) = delete;

 private:
  std::optional<std::string> was_;
};

// A browser test's own set-up on a machine where no Chromium is found.
class BrowserTestWithoutBrowser : public ChromiumTest {
 public:
  void start() { SetUp(); }

 protected:
  [[nodiscard]] std::optional<std::filesystem::path> locateChromium() const override { return std::nullopt; }

 private:
  void TestBody() override {}
};

TEST(BrowserTestStart, AMissingBrowserUnderCIFailsTheTestAsItStarts) {
  const ScopedCI ci("true");
  ::testing::TestPartResultArray results;
  {
    const ::testing::ScopedFakeTestPartResultReporter reporter(
        ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
    BrowserTestWithoutBrowser test;
    test.start();
  }
  ASSERT_EQ(results.size(), 1);
  EXPECT_TRUE(results.GetTestPartResult(0).fatally_failed()) << results.GetTestPartResult(0).message();
}

}  // namespace
}  // namespace tarvik::views::testing
