/*
 * Puts a close-confirmation overlay over the ask screen and handles its done button.
 * showConfirmationView loads the overlay and keeps it in confirmationView. It gives the overlay
 * the menu type, the appearance and the model's email. doneBtnAction reads that menu type back to
 * pick the analytics event, then asks the owning container to exit.
 */
#include "sdk/Constants.h"
#include "sdk/ObjectExtensions.h"
#include "tarvik/platform/Storyboard.h"
#include "views/confirmation/CloseConfirmationView.h"
#include "views/flow/AskViewController.h"

namespace tarvik::views {

void AskViewController::showConfirmationView(MenuBarType withType) {
  auto keep = shared_from_this();
  auto overlay = platform::Nib::load<CloseConfirmationView>(tarvik::className<CloseConfirmationView>());
  // A failed load leaves confirmationView as it was and shows nothing.
  if (!overlay) return;
  confirmationView = overlay;
  overlay->setMenuType(withType);
  overlay->delegate = std::static_pointer_cast<AskViewController>(keep);
  overlay->setAppearance(appearance);
  overlay->setFrame(view()->bounds());
  overlay->setEmail(askViewModel->emailText);
  view()->addSubview(overlay);
  view()->bringSubviewToFront(overlay);
  overlay->layoutIfNeeded();
}

void AskViewController::doneBtnAction() {
  auto keep = shared_from_this();
  // With no overlay stored, no event is sent, but the flow still exits.
  if (analyticsManager && confirmationView) {
    analyticsManager->sendEvent(confirmationView->menuType() == MenuBarType::Review
                                    ? Constants::eventAcknowledgeDeflection
                                    : Constants::eventCloseSupportFlow);
  }
  if (auto container = delegate.lock()) container->exitAction();
}

}  // namespace tarvik::views
