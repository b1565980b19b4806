// A test that needs headless Chromium runs wherever one is installed; without one it is skipped on a
// developer's machine and fails under CI, whatever CI is set to.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace tarvik::views::testing
