/*
 * Decides how the person reaches support once the form is done, and shows the contact options
 * overlay. handleContactOptionsForm refreshes the support options from the current context. A
 * single option that is not phone is taken at once; otherwise showContactOptions loads the
 * overlay. didSelectSupportOption either returns to the ticket form for email or hands the option
 * and context to the container. dismissContactForm and the back and solutions actions close or
 * leave the overlay.
 */
#include "sdk/Constants.h"
#include "sdk/ObjectExtensions.h"
#include "tarvik/platform/Storyboard.h"
#include "views/contact/ContactFormView.h"
#include "views/flow/AskViewController.h"
#include "views/flow/SupportOptionsRequest.h"

namespace tarvik::views {

void AskViewController::handleContactOptionsForm(const std::optional<std::string>& withBtnTitle) {
  auto keep = shared_from_this();
  // Asked afresh every time: after the pre-contact form the context carries its answers.
  auto& settings = *askViewModel->commonOptions;
  settings.addSupportOptions(supportOptionsFor(contactDelegate.lock(), askViewModel->currentContext()));
  const auto stored = settings.supportOptions;
  // A single non-phone option skips the overlay, but a lone phone option still goes through it.
  if (stored.size() == 1 && stored.front()->type != ContactType::phone) {
    didSelectSupportOption(stored.front());
    return;
  }
  // With no title given, the button reads the solutions label, which showContactOptions checks
  // when deciding whether to hide the button.
  showContactOptions(withBtnTitle.value_or(Constants::solutions()));
}

void AskViewController::showContactOptions(const std::string& withBtnTitle) {
  auto keep = shared_from_this();
  auto overlay = platform::Nib::load<ContactFormView>(tarvik::className<ContactFormView>());
  if (!overlay) return;
  contactFormView = overlay;
  overlay->setFrame(view()->bounds());
  overlay->setAppearance(appearance);
  overlay->delegate = std::static_pointer_cast<AskViewController>(keep);
  overlay->solutionsBtn->setTitle(withBtnTitle);
  overlay->setSupportOptions(askViewModel->commonOptions->supportOptions);
  // The button is hidden only when there are no solutions and it would lead back to them; any
  // other title keeps it shown.
  if (solutionCount == 0 && withBtnTitle == Constants::solutions()) overlay->hideSolutionsBtn();
  view()->addSubview(overlay);
  view()->bringSubviewToFront(overlay);
  overlay->layoutIfNeeded();
  if (analyticsManager) analyticsManager->sendEvent(Constants::eventSupportOptionsViewed);
}

void AskViewController::didSelectSupportOption(const std::shared_ptr<SupportOption>& selectedSupportOption) {
  auto keep = shared_from_this();
  if (!selectedSupportOption) return;
  const auto& option = *selectedSupportOption;
  // The selection event fires only when there were several options to choose from, so the
  // single-option shortcut sends none.
  if (askViewModel->commonOptions->supportOptions.size() > 1 && analyticsManager) {
    analyticsManager->sendEvent(Constants::eventSupportOptionSelected,
                                {{"type", supportEventName(option.type)}, {"implicit", true}});
  }
  const auto context = askViewModel->currentContext();
  // Email means the ticket form: the table is scrolled back to its top, the overlay is removed and
  // the button is relabelled to submit, with no call to the container.
  if (option.type == ContactType::email) {
    searchFormTableView->reloadData();
    searchFormTableView->setContentOffset({searchFormTableView->contentOffset().x, 0}, false);
    dismissContactForm();
    submitBtn->setTitle(Constants::submitNow());
    if (analyticsManager) analyticsManager->sendEvent(Constants::eventTicketFormShown);
    return;
  }
  // The overlay stays, so the person finds it again on coming back from the chat, call or link.
  if (auto container = delegate.lock()) container->didSelectSupportOption(selectedSupportOption, context);
}

void AskViewController::dismissContactForm() {
  if (contactFormView) contactFormView->removeFromSuperview();
  contactFormView = nullptr;
}

void AskViewController::reloadContactOptions() {
  if (contactFormView) contactFormView->contactOptionsCollectionView->reloadData();
}

void AskViewController::contactFormBackBtnAction() {
  auto keep = shared_from_this();
  // Going back turns the button into continue again only when a pre-contact form is shown and the
  // contact delegate is still alive.
  if (askViewModel->commonOptions->showPreContactForm() && !contactDelegate.expired()) {
    askViewModel->isContinueEnabled = true;
    submitBtn->setTitle(Constants::continueBtnTitle());
  }
  dismissContactForm();
}

void AskViewController::solutionsBtnAction() {
  auto keep = shared_from_this();
  backToSolutionsAction();
}

void AskViewController::backToSolutionsAction() {
  auto keep = shared_from_this();
  if (auto container = delegate.lock()) {
    container->backToSolutionsAction(askViewModel->textDescription.value_or(Constants::emptyString));
  }
}

}  // namespace tarvik::views
