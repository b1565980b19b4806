#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tarvik/platform/ViewController.h"

namespace tarvik::platform {

class MailComposeViewController;

enum class MailComposeResult { cancelled, saved, sent, failed };

class MailComposeDelegate {
 public:
  virtual ~MailComposeDelegate() = default;
  // The person finished with the composer; dismissing it is the delegate's work.
  virtual void mailComposeControllerDidFinish(MailComposeViewController& controller, MailComposeResult result,
                                              const std::optional<std::string>& error) = 0;
};

// The platform's mail composer. Whether the device can send mail is a device setting (the host's or a
// test's); a person finishing the mail (drivers' finishMail()) hands the result to the delegate.
class MailComposeViewController : public ViewController {
 public:
  [[nodiscard]] static bool canSendMail();
  static void setCanSendMail(bool canSend);

  std::weak_ptr<MailComposeDelegate> mailComposeDelegate;
  void setToRecipients(std::vector<std::string> recipients) { recipients_ = std::move(recipients); }
  void setSubject(std::string subject) { subject_ = std::move(subject); }
  void setMessageBody(std::string body, bool isHTML) {
    body_ = std::move(body);
    isHTML_ = isHTML;
  }
  [[nodiscard]] const std::vector<std::string>& toRecipients() const { return recipients_; }
  [[nodiscard]] const std::string& subject() const { return subject_; }
  [[nodiscard]] const std::string& messageBody() const { return body_; }
  [[nodiscard]] bool isHTML() const { return isHTML_; }

  // The person sends, saves or cancels the mail (or sending fails).
  void finish(MailComposeResult result, const std::optional<std::string>& error = std::nullopt);

  [[nodiscard]] std::string className() const override { return "MailComposeViewController"; }

 private:
  std::vector<std::string> recipients_;
  std::string subject_;
  std::string body_;
  bool isHTML_ = false;
};

}  // namespace tarvik::platform
