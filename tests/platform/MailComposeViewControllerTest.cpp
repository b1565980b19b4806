/*
 * Checks the class-wide canSendMail setting. It then checks that a presented composer keeps its
 * recipients and body format, and that a result chosen through drivers::finishMail reaches the
 * delegate, whose dismissal clears the presentation.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "tarvik/drivers/Drivers.h"
#include "tarvik/platform/MailComposeViewController.h"
#include "tarvik/platform/MainQueue.h"

namespace tarvik::platform {
namespace {

// Delegate that records each result and dismisses the composer with animation.
struct Sender : MailComposeDelegate {
  std::vector<MailComposeResult> results;
  void mailComposeControllerDidFinish(MailComposeViewController& composer, MailComposeResult result,
                                      const std::optional<std::string>&) override {
    results.push_back(result);
    composer.dismiss(true);
  }
};

TEST(MailComposeViewControllerTest, ThePersonsResultGoesToTheDelegate) {
  // canSendMail starts false. The setting is shared by the class, so the test puts it back to
  // false before going on.
  EXPECT_FALSE(MailComposeViewController::canSendMail());
  MailComposeViewController::setCanSendMail(true);
  EXPECT_TRUE(MailComposeViewController::canSendMail());
  MailComposeViewController::setCanSendMail(false);

  auto screen = std::make_shared<ViewController>();
  auto sender = std::make_shared<Sender>();
  auto composer = std::make_shared<MailComposeViewController>();
  composer->mailComposeDelegate = sender;
  composer->setToRecipients({"help@example.com"});
  composer->setSubject("Login");
  // The false marks the body as plain text, which isHTML reports below.
  composer->setMessageBody("[\"formIdSelected\": \"12\"]", false);
  screen->present(composer, true);
  // Moving virtual time by one transition finishes the animated presentation.
  drivers::advance(ViewController::kTransitionDuration);
  EXPECT_EQ(composer->toRecipients(), std::vector<std::string>{"help@example.com"});
  EXPECT_FALSE(composer->isHTML());

  drivers::finishMail(*composer, MailComposeResult::saved);
  // The delegate's animated dismissal also needs one transition to pass before the presented
  // controller is cleared.
  drivers::advance(ViewController::kTransitionDuration);
  EXPECT_EQ(sender->results, std::vector<MailComposeResult>{MailComposeResult::saved});
  EXPECT_EQ(screen->presentedViewController(), nullptr);
}

}  // namespace
}  // namespace tarvik::platform
