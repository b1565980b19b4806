#include "sdk/Constants.h"
#include "views/flow/AskViewController.h"
#include "views/flow/MailBody.h"

namespace tarvik::views {

void AskViewController::openMail() {
  auto keep = shared_from_this();
  const auto& supportEmail = askViewModel->commonOptions->supportEmail;
  if (supportEmail.empty() || !platform::MailComposeViewController::canSendMail()) return;
  if (analyticsManager) analyticsManager->sendEvent(Constants::eventFallbackAttempted);
  auto composer = std::make_shared<platform::MailComposeViewController>();
  composer->mailComposeDelegate = std::static_pointer_cast<AskViewController>(keep);
  composer->setToRecipients({supportEmail});
  composer->setSubject(askViewModel->subjectText.value_or(Constants::emptyString));
  composer->setMessageBody(mailBodyText(askViewModel->currentContext()), false);
  present(composer, true);
}

void AskViewController::mailComposeControllerDidFinish(platform::MailComposeViewController& /*controller*/,
                                                       platform::MailComposeResult result,
                                                       const std::optional<std::string>& /*error*/) {
  auto keep = shared_from_this();
  using platform::MailComposeResult;
  if (analyticsManager) {
    analyticsManager->sendEvent(result == MailComposeResult::sent ? Constants::eventFallbackSucceeded
                                                                  : Constants::eventFallbackFailed);
  }
  // Only a mail that went out, or waits in the outbox, ends the flow; otherwise the person is back on the
  // ticket form with every answer, and may submit again. The flow closes once the composer has gone, so
  // the two dismissals never overlap.
  const bool closesFlow = result == MailComposeResult::sent || result == MailComposeResult::saved;
  std::weak_ptr<AskViewController> weakSelf = std::static_pointer_cast<AskViewController>(keep);
  dismiss(true, [weakSelf, closesFlow] {
    if (!closesFlow) return;
    auto self = weakSelf.lock();
    if (!self) return;
    if (auto container = self->delegate.lock()) container->exitAction();
  });
}

}  // namespace tarvik::views
