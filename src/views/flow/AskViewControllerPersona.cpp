#include "sdk/Constants.h"
#include "sdk/Localisation.h"
#include "sdk/ViewControllerExtensions.h"
#include "tarvik/platform/AlertController.h"
#include "tarvik/platform/ProgressOverlay.h"
#include "views/flow/AskViewController.h"

namespace tarvik::views {

void AskViewController::didSelectUserType(const std::shared_ptr<Persona>& tappedUserType) {
  // The reference may point into the picker's own list, which the reload below replaces.
  const auto userType = tappedUserType;
  if (!userType) return;
  auto keep = shared_from_this();
  // A later choice overrides every load still under way.
  const auto choice = ++personaChoice_;
  if (!userType->forms.empty()) {
    // An earlier choice may still be loading: its overlay must not outlast this one, which loads nothing.
    platform::ProgressOverlay::hide(*view(), true);
    askViewModel->didSelectUserType(*userType);
    searchFormTableView->reloadData();
    changeBtnState(true);
  } else {
    platform::ProgressOverlay::show(*view(), true);
    const auto sessionId =
        analyticsManager ? std::optional<std::string>(analyticsManager->sessionIdentifier()) : std::nullopt;
    std::weak_ptr<AskViewController> weakSelf =
        std::static_pointer_cast<AskViewController>(shared_from_this());
    askViewModel->fetchForms(*userType, sessionId, [weakSelf, userType, choice](auto error) {
      auto self = weakSelf.lock();
      if (!self || choice != self->personaChoice_) return;
      platform::ProgressOverlay::hide(*self->view(), true);
      if (error) {
        self->showFormLoadFailure(userType, error->errorMessage());
        return;
      }
      self->askViewModel->didSelectUserType(*userType);
      self->searchFormTableView->reloadData();
      self->changeBtnState(true);
    });
  }
  if (analyticsManager) {
    const auto sessionId = analyticsManager->sessionIdentifier();
    auto client = std::make_shared<network::TarvikClientService>(userType->apiKey, userType->orgId,
                                                                 userType->connectorId, sessionId);
    analyticsManager = std::make_shared<network::AnalyticsManager>(sessionId, askViewModel->envMode, client);
  }
  if (askViewModel->menuBarType() == MenuBarType::Ask && analyticsManager) {
    analyticsManager->sendEvent(Constants::eventSupportFlowLaunched);
    const auto& preQuestion = askViewModel->commonOptions->preQuestionForm;
    if (!(preQuestion && preQuestion->show)) analyticsManager->sendEvent(Constants::eventQuestionFormShown);
  }
}

void AskViewController::showFormLoadFailure(const std::shared_ptr<Persona>& userType,
                                            const std::string& message) {
  // With several personas the person picks one again; with only one there is no picker, so the alert
  // itself offers the load again.
  if (askViewModel->userTypes.size() != 1) {
    showAlert(*this, Constants::error(), message);
    return;
  }
  auto alert =
      std::make_shared<platform::AlertController>(Constants::error(), message, platform::AlertStyle::alert);
  std::weak_ptr<AskViewController> weakSelf = std::static_pointer_cast<AskViewController>(shared_from_this());
  alert->addAction(platform::AlertAction{localised("Try Again"), platform::AlertActionStyle::defaultStyle,
                                         [weakSelf, userType] {
                                           if (auto self = weakSelf.lock()) self->didSelectUserType(userType);
                                         }});
  alert->addAction(platform::AlertAction{Constants::ok(), platform::AlertActionStyle::cancel, nullptr});
  present(alert, true);
}

}  // namespace tarvik::views
