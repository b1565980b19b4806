// A host's context may hold text that is no UTF-8 (bytes from a C API, a truncated string): the ticket and
// the fallback mail still go out, with such sequences shown as U+FFFD.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "sdk/Constants.h"
#include "tarvik/platform/MailComposeViewController.h"
#include "tarvik/platform/ProgressOverlay.h"
#include "views/flow/FlowHarness.h"

namespace tarvik::views::test {
namespace {

// The bytes every malformed sequence in the host's text is expected to come out as.
const std::string kReplacement = "\xEF\xBF\xBD";

class HostTextNotUTF8 : public ::testing::Test {
 protected:
  void SetUp() override {
    // With no articles found, the flow goes straight to the Complete step, where the ticket form
    // is.
    flow.service().setSearchMode(support::LoopbackService::SearchMode::None);
    // Both a key and a value carry bytes that are not valid UTF-8, as does the tag inside the
    // array.
    flow.settings->initialContext = {{"device\xFF", "model\xFE"}, {"tags", {"app\xC3"}}};
    flow.settings->supportEmail = "support@example.com";
    // A global switch that lets the mail fallback open; TearDown turns it off again so other tests
    // are not affected.
    platform::MailComposeViewController::setCanSendMail(true);
    flow.start();
    ASSERT_TRUE(flow.typeQuestion("My printer prints blank pages"));
    ASSERT_TRUE(flow.tapButton(Constants::continueToSolutions()));
    // Waits until the Ask screen shows the Complete step, meaning the ticket form is up.
    ASSERT_TRUE(flow.waitFor([&] {
      const auto ask = flow.askScreen();
      return ask && ask->askViewModel->menuBarType() == MenuBarType::Complete;
    }));
    ASSERT_TRUE(flow.fillField("Email", "jane@example.com"));
    ASSERT_TRUE(flow.fillField("Subject", "Blank pages"));
    ASSERT_TRUE(flow.chooseOption("Category", "Refund"));
    ASSERT_TRUE(flow.chooseOption("Reason", "Damaged"));
    ASSERT_TRUE(flow.fillField("Order number", "A-1"));
  }
  void TearDown() override { platform::MailComposeViewController::setCanSendMail(false); }

  // Taps submit, waits for the create-ticket request to reach the service, then waits for the
  // progress overlay to go. The && stops at the first step that fails and returns false.
  bool submitAndWait() {
    return flow.tapButton(Constants::submitNow()) &&
           flow.waitFor([&] { return !flow.requestsTo("create-ticket").empty(); }) &&
           flow.waitFor([&] { return !platform::ProgressOverlay::isShown(*flow.askScreen()->view()); });
  }

  FlowHarness flow;
};

// The context's tags go into the ticket body, whose text was refused whole before.
TEST_F(HostTextNotUTF8, TheTicketCarriesTheTagsWithReplacementCharacters) {
  ASSERT_TRUE(submitAndWait());
  const auto sent = flow.requestsTo("create-ticket");
  ASSERT_EQ(sent.size(), 1U);
  // Parsing with exceptions turned off gives a discarded value on bad input, so a broken body
  // fails the is_object check instead of throwing.
  const auto body = nlohmann::json::parse(sent[0].body, nullptr, false);
  ASSERT_TRUE(body.is_object()) << "the ticket went without its body";
  EXPECT_EQ(body.value("tags", nlohmann::json()), nlohmann::json::array({"app" + kReplacement}));
}

TEST_F(HostTextNotUTF8, TheFallbackMailCarriesTheContextWithReplacementCharacters) {
  // The server error makes the ticket fail, which brings up the error alert and, after OK, the
  // mail composer.
  flow.service().setTicketMode(support::LoopbackService::TicketMode::ServerError);
  ASSERT_TRUE(submitAndWait());
  drivers::advance(1);  // the error alert comes up
  ASSERT_TRUE(drivers::tapAlertAction(*flow.container(), Constants::ok()));
  drivers::advance(1);
  const auto composer = std::dynamic_pointer_cast<platform::MailComposeViewController>(
      flow.container()->presentedViewController());
  ASSERT_TRUE(composer);
  const auto& text = composer->messageBody();
  // The mail body uses the same bracketed "key": value text as mailBodyText, so each bad sequence
  // is looked for inside its quoted key or value.
  EXPECT_NE(text.find("\"device" + kReplacement + "\": \"model" + kReplacement + "\""), std::string::npos)
      << text;
  EXPECT_NE(text.find("\"tags\": [\"app" + kReplacement + "\"]"), std::string::npos) << text;
  drivers::finishMail(*composer, platform::MailComposeResult::cancelled);
  drivers::advance(1);
}

}  // namespace
}  // namespace tarvik::views::test
