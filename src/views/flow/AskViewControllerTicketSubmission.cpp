/*
 * Sends the ask screen's ticket. submitBtnAction either moves from the pre-contact form to the
 * contact options, or starts one submission; when the settings require a captcha, it first runs a
 * challenge whose token, or none, is passed to createTicket. createTicket builds a client service
 * from the selected persona's credentials and adds the answered revealed fields to the form's
 * required properties. It sends the ticket under a progress overlay; success shows the
 * confirmation view, and failure shows an alert with a mail fallback. isSendingTicket_ is the
 * shared guard: set on entry, cleared when nothing was sent or the send failed, and left set after
 * success.
 */
#include <iostream>

#include "network/NetworkReachabilityStatus.h"
#include "network/TarvikClientService.h"
#include "sdk/Constants.h"
#include "sdk/ViewControllerExtensions.h"
#include "tarvik/platform/ProgressOverlay.h"
#include "tarvik/platform/URLRequest.h"
#include "viewmodel/RevealedFields.h"
#include "views/flow/AskViewController.h"

namespace tarvik::views {

void AskViewController::submitBtnAction() {
  // The strong self keeps the controller alive for this call and is the source of the weak
  // reference that the captcha callbacks capture.
  auto keep = shared_from_this();
  searchFormTableView->endEditing(true);
  const auto& settings = *askViewModel->commonOptions;
  // Runs only while the pre-contact form is shown and the button still reads Continue; it comes
  // before the sending guard and never sets it, so this step is not blocked by a pending send.
  if (settings.showPreContactForm() && submitBtn->title() == Constants::continueBtnTitle()) {
    // The pre-contact form is done: on to the contact options, with a way back to it.
    dismissDropDownForm();
    askViewModel->isContinueEnabled = false;
    handleContactOptionsForm(Constants::back());
    // Scrolls the form back to its top, keeping the horizontal offset, without animation.
    searchFormTableView->setContentOffset({searchFormTableView->contentOffset().x, 0}, false);
    return;
  }
  // A second tap while a ticket is in flight returns here, so one tap sends at most one ticket.
  if (isSendingTicket_) return;
  isSendingTicket_ = true;
  // Without a captcha requirement the ticket goes out at once with no token.
  if (!settings.requireCaptcha) {
    createTicket(std::nullopt);
    return;
  }
  const auto baseURL = Constants::captchaBaseUrl();
  // The base URL is passed only when URLRequest accepts it; otherwise the client gets nullopt.
  recaptcha = platform::CaptchaClient::make(Constants::captchaApiKey(), platform::URLRequest::make(baseURL)
                                                                            ? std::optional(baseURL)
                                                                            : std::nullopt);
  // With no captcha client or no connection, the ticket is still sent, without a token, instead of
  // waiting on a challenge.
  if (!recaptcha || !network::NetworkReachabilityStatus::checkIfInternetExists()) {
    createTicket(std::nullopt);
    return;
  }
  std::weak_ptr<AskViewController> weakSelf = std::static_pointer_cast<AskViewController>(keep);
  // The challenge's web view is stored on the controller and fills its view's bounds, so the
  // validate callback can remove it.
  recaptcha->configureWebView([weakSelf](const std::shared_ptr<platform::WebView>& challenge) {
    auto self = weakSelf.lock();
    if (!self) return;
    challenge->contentMode = platform::ContentMode::scaleToFill;
    self->webView = challenge;
    challenge->setFrame(self->view()->bounds());
    if (self->analyticsManager) self->analyticsManager->sendEvent(Constants::eventRecaptchaLoaded);
  });
  // Every result first removes the challenge view, then passes its token, present or not, to
  // createTicket.
  recaptcha->validate(*view(), true, [weakSelf](platform::CaptchaResult result) {
    auto self = weakSelf.lock();
    if (!self) return;
    if (self->webView) self->webView->removeFromSuperview();
    self->webView = nullptr;
    // A failed challenge still sends the ticket, without a token: the service decides.
    self->createTicket(result.token);
  });
}

// Reached from both the direct and the captcha paths, so it sets the sending guard itself too.
void AskViewController::createTicket(const std::optional<std::string>& withToken) {
  auto keep = shared_from_this();
  if (analyticsManager) {
    analyticsManager->sendEvent(Constants::eventTicketSubmission);
    analyticsManager->sendEvent(Constants::eventTicketFormSubmission);
  }
  const auto persona = askViewModel->selectedUser();
  const auto form = askViewModel->selectedForm();
  // The submission events above are sent before this check; without a persona or a form, nothing
  // is sent and the guard is cleared so the button works again.
  if (!persona || !form) {
    isSendingTicket_ = false;
    return;
  }
  isSendingTicket_ = true;
  const auto client = std::make_shared<network::TarvikClientService>(
      persona->apiKey, persona->orgId, persona->connectorId,
      analyticsManager ? std::optional(analyticsManager->sessionIdentifier()) : std::nullopt);
  // The answers to the fields that a dropdown choice revealed go with the form's own.
  auto properties = form->requiredProperties;
  // properties is a copy, so appending the revealed answers after the required ones leaves the
  // form's own list unchanged.
  const auto revealed = viewmodel::answeredRevealedFields(properties);
  properties.insert(properties.end(), revealed.begin(), revealed.end());

  // Hidden in the callback on both outcomes, as long as the controller still exists.
  platform::ProgressOverlay::show(*view(), true);
  std::weak_ptr<AskViewController> weakSelf = std::static_pointer_cast<AskViewController>(keep);
  client->createTicket(properties, form->allPropertyList, askViewModel->commonOptions->initialContext,
                       askViewModel->attachments, withToken, askViewModel->envMode,
                       [weakSelf](network::Result<std::string> result) {
                         auto self = weakSelf.lock();
                         if (!self) return;
                         platform::ProgressOverlay::hide(*self->view(), true);
                         // On success the guard stays set, so the button cannot send again while
                         // the confirmation shows.
                         if (result.isSuccess()) {
                           std::cout << "Success! Ticket Id: " << result.value() << std::endl;
                           if (self->analyticsManager)
                             self->analyticsManager->sendEvent(Constants::eventTicketCreated);
                           self->showConfirmationView(self->askViewModel->menuBarType());
                           return;
                         }
                         // A failure clears the guard so the user can retry.
                         self->isSendingTicket_ = false;
                         const auto message = result.error().errorMessage();
                         std::cout << message << std::endl;
                         // The alert's action keeps the screen until tapped: the mail fallback needs it.
                         showAlert(*self, "Error", message, [self] { self->openMail(); });
                         if (self->analyticsManager)
                           self->analyticsManager->sendEvent(Constants::eventTicketCreationFailed);
                       });
}

}  // namespace tarvik::views
