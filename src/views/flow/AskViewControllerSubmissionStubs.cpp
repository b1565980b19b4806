// Placeholders for the ask screen's contact options, submissions, CAPTCHA, mail fallback, closing
// confirmation and attachments until they are built.
#include "views/flow/AskViewController.h"

namespace tarvik::views {

void AskViewController::handleContactOptionsForm(const std::optional<std::string>& /*withBtnTitle*/) {}
void AskViewController::showContactOptions(const std::string& /*withBtnTitle*/) {}
void AskViewController::dismissContactForm() {}
void AskViewController::reloadContactOptions() {}
void AskViewController::solutionsBtnAction() {}
void AskViewController::backToSolutionsAction() {}
void AskViewController::contactFormBackBtnAction() {}
void AskViewController::didSelectSupportOption(
    const std::shared_ptr<SupportOption>& /*selectedSupportOption*/) {}
void AskViewController::continueBtnAction() {}
void AskViewController::submitBtnAction() {}
void AskViewController::createTicket(const std::optional<std::string>& /*withToken*/) {}
void AskViewController::openMail() {}
void AskViewController::mailComposeControllerDidFinish(platform::MailComposeViewController& /*controller*/,
                                                       platform::MailComposeResult /*result*/,
                                                       const std::optional<std::string>& /*error*/) {}
void AskViewController::showConfirmationView(MenuBarType /*withType*/) {}
void AskViewController::doneBtnAction() {}
void AskViewController::attachmentBtnAction() {}
void AskViewController::removeAttachment(std::ptrdiff_t /*atIndex*/) {}

}  // namespace tarvik::views
