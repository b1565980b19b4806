/*
 * Holds a process-wide, atomic flag saying whether mail can be sent, off until set. It also
 * reports a compose controller's result to its delegate while that delegate is still alive.
 */
#include "tarvik/platform/MailComposeViewController.h"

#include <atomic>

namespace tarvik::platform {
namespace {

std::atomic<bool>& canSendSetting() {
  static std::atomic<bool> canSend{false};  // a headless machine has no mail account until told otherwise
  return canSend;
}

}  // namespace

bool MailComposeViewController::canSendMail() {
  return canSendSetting().load();
}
void MailComposeViewController::setCanSendMail(bool canSend) {
  canSendSetting().store(canSend);
}

void MailComposeViewController::finish(MailComposeResult result, const std::optional<std::string>& error) {
  // The strong self reference keeps the controller alive through the delegate call, even if the
  // delegate releases it there.
  auto keep = shared_from_this();
  if (auto delegate = mailComposeDelegate.lock())
    delegate->mailComposeControllerDidFinish(*this, result, error);
}

}  // namespace tarvik::platform
