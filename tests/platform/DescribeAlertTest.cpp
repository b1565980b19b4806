/*
 * Checks describe on an AlertController held by itself, once for each AlertStyle, each alert with
 * a Retry and a Cancel button.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "tarvik/platform/AlertController.h"
#include "tarvik/platform/Describe.h"

namespace tarvik::platform {
namespace {

// In the expected text, a missing title or message shows as none. A newline in the message is
// written as \n inside quotes. Each action follows on its own line, indented two spaces and in
// brackets, in the order it was added.
struct AlertCase {
  const char* name;
  std::optional<std::string> title;
  std::optional<std::string> message;
  AlertStyle style;
  std::string expected;
};

class DescribeAlertTest : public ::testing::TestWithParam<AlertCase> {};

// A host or a test holding the alert itself (not the screen under it) reads what a person sees of it.
TEST_P(DescribeAlertTest, AnAlertOnItsOwnShowsItsTitleMessageAndButtons) {
  const auto& given = GetParam();
  auto alert = std::make_shared<AlertController>(given.title, given.message, given.style);
  // Actions need no handler here, since describe only reads their titles.
  alert->addAction({"Retry", AlertActionStyle::defaultStyle, nullptr});
  alert->addAction({"Cancel", AlertActionStyle::cancel, nullptr});

  EXPECT_EQ(describe(*alert), given.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Styles, DescribeAlertTest,
    ::testing::Values(
        AlertCase{"Alert", "Error", "No internet connection\nTry again", AlertStyle::alert,
                  "Alert \"Error\" \"No internet connection\\nTry again\"\n  [Retry]\n  [Cancel]\n"},
        AlertCase{"ActionSheet", std::nullopt, std::nullopt, AlertStyle::actionSheet,
                  "ActionSheet none none\n  [Retry]\n  [Cancel]\n"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarvik::platform
