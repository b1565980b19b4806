/*
 * Handles the child screens' reports and routes to the next step. searchFAQ stores the
 * description, analytics manager and context, lets the host veto the search, then fetches FAQs
 * with a client built from the chosen persona: results lead to Review, and none lead to the
 * contact choice. checkForSingleContactOption acts at once on a lone option that is neither e-mail
 * nor phone, or shows Complete. didSelectSupportOption dispatches an option by type to the host
 * delegate or the system. The context stored at search time is used whenever a later call brings
 * an empty one.
 */
#include <algorithm>

#include "network/TarvikClientService.h"
#include "sdk/Constants.h"
#include "sdk/ViewControllerExtensions.h"
#include "tarvik/platform/ProgressOverlay.h"
#include "views/flow/ContactLinks.h"
#include "views/flow/HelperViewController.h"
#include "views/flow/SupportOptionsRequest.h"

namespace tarvik::views {
namespace {

// orgId is not compared.
bool sameKey(const Persona& lhs, const Persona& rhs) {
  return lhs.apiKey == rhs.apiKey && lhs.connectorId == rhs.connectorId;
}

}  // namespace

void HelperViewController::searchFAQ(const std::string& forQuestion, const std::shared_ptr<Persona>& userType,
                                     const Context& context,
                                     const std::optional<std::string>& descriptionText,
                                     const std::shared_ptr<network::AnalyticsManager>& analyticsManager) {
  auto keep = shared_from_this();
  // Stored before the veto check, so the contact-option path below reads this search's context.
  descriptionText_ = descriptionText;
  analyticsManager_ = analyticsManager;
  contextTillQuestionSearch_ = context;

  const auto host = contactDelegate.lock();
  // Only an explicit false from the host blocks the search; with no host, the search goes on.
  if (host && host->showQuestionSearch(context) == false) {
    if (analyticsManager_) {
      // The description goes with the event only when the context is an object holding a string
      // under "description".
      const auto* description =
          context.is_object() && context.contains("description") ? &context.at("description") : nullptr;
      if (description && description->is_string()) {
        analyticsManager_->sendEvent(Constants::eventQueryBlacklisted, {{"description", *description}});
      } else {
        analyticsManager_->sendEvent(Constants::eventQueryBlacklisted);
      }
    }
    checkForSingleContactOption();
    return;
  }
  // Without a persona nothing is fetched and the step stays as it is.
  if (!userType) return;

  // Replaces the client service with one for the searched persona, tagged with the given manager's
  // session identifier.
  clientService_ = std::make_shared<network::TarvikClientService>(
      userType->apiKey, userType->orgId, userType->connectorId,
      analyticsManager ? std::optional(analyticsManager->sessionIdentifier()) : std::nullopt);
  platform::ProgressOverlay::show(*view(), true);
  std::weak_ptr<HelperViewController> weakSelf = std::static_pointer_cast<HelperViewController>(keep);
  clientService_->getFAQs(
      forQuestion, [weakSelf, userType](network::Result<std::vector<network::FAQ>> result) {
        auto self = weakSelf.lock();
        if (!self) return;
        platform::ProgressOverlay::hide(*self->view(), true);
        // On failure an alert shows, faqs_ keeps its previous list and the step does not change.
        if (result.isFailure()) {
          showAlert(*self, Constants::error(), result.error().errorMessage());
          return;
        }
        self->faqs_ = std::move(result.value());
        // The searched persona takes the place of the one with its credentials: texts on buttons may repeat
        // or be missing, keys do not.
        const auto same =
            std::find_if(self->userTypes.begin(), self->userTypes.end(),
                         [&](const auto& persona) { return persona && sameKey(*persona, *userType); });
        // Only the first persona with the same key is replaced.
        if (same != self->userTypes.end()) *same = userType;
        if (self->faqs_.empty()) {
          self->checkForSingleContactOption();
        } else {
          self->setSelectedMenu(MenuBarType::Review);
        }
      });
}

void HelperViewController::checkForSingleContactOption() {
  auto keep = shared_from_this();
  const auto options = supportOptionsFor(contactDelegate.lock(), contextTillQuestionSearch_);
  // Example: a lone chat option is acted on at once; a lone phone option, or two options of any
  // kind, shows Complete.
  if (options.size() == 1 && options.front()->type != ContactType::email &&
      options.front()->type != ContactType::phone) {
    if (analyticsManager_) analyticsManager_->sendEvent(Constants::eventTicketFormSubmission);
    didSelectSupportOption(options.front(), contextTillQuestionSearch_);
    return;
  }
  setSelectedMenu(MenuBarType::Complete);
}

void HelperViewController::didSelectSupportOption(const std::shared_ptr<SupportOption>& supportOption,
                                                  const Context& withCurrentContext) {
  auto keep = shared_from_this();
  if (!supportOption) return;
  // A non-empty object context wins; anything else falls back to the one stored by searchFAQ.
  const Context& context = withCurrentContext.is_object() && !withCurrentContext.empty()
                               ? withCurrentContext
                               : contextTillQuestionSearch_;
  const auto host = contactDelegate.lock();
  switch (rawValue(supportOption->type)) {
    case rawValue(ContactType::email):
      // E-mail does nothing here.
      return;
    case rawValue(ContactType::chat):
      if (auto chat = std::dynamic_pointer_cast<ChatOption>(supportOption); chat && host) {
        host->configureChat(chat, context);
      }
      return;
    case rawValue(ContactType::phone): {
      if (analyticsManager_) analyticsManager_->sendEvent(Constants::eventTicketFormSubmission);
      const auto phone = std::dynamic_pointer_cast<PhoneCallOption>(supportOption);
      if (!phone) return;
      // A host that returns true has handled the call; otherwise the number is dialled by the
      // system.
      if (host && host->configurePhoneCall(phone, context)) return;
      if (phone->phoneNumber) {
        // A number with no dialable character gives no address and nothing opens.
        if (const auto url = telURL(*phone->phoneNumber)) openURLIfPossible(*url);
      }
      return;
    }
    case rawValue(ContactType::custom):
      if (auto custom = std::dynamic_pointer_cast<CustomContactOption>(supportOption); custom && host) {
        host->configureCustomContactOption(custom, context);
      }
      return;
    default: {
      // A community link, or a kind this library does not know that carries one.
      const auto community = std::dynamic_pointer_cast<CommunityOption>(supportOption);
      // Only an http or https link with a host is opened.
      if (community && community->communityLink && isWebLink(*community->communityLink)) {
        openURLIfPossible(*community->communityLink);
      }
      return;
    }
  }
}

void HelperViewController::needHelpAction(bool didSolveQuery) {
  auto keep = shared_from_this();
  didSolveQuery_ = didSolveQuery;
  // A solved query shows Complete in its answered state; otherwise the lone-option check decides.
  if (didSolveQuery) {
    setSelectedMenu(MenuBarType::Complete);
  } else {
    checkForSingleContactOption();
  }
}

void HelperViewController::backToSolutionsAction(const std::optional<std::string>& withUpdatedDesc) {
  auto keep = shared_from_this();
  // An empty or missing update keeps the previous description.
  if (withUpdatedDesc && !withUpdatedDesc->empty()) descriptionText_ = withUpdatedDesc;
  setSelectedMenu(MenuBarType::Review);
}

void HelperViewController::exitAction() {
  auto keep = shared_from_this();
  // Closes the flow the same way the exit button does.
  exitBtnAction();
}

}  // namespace tarvik::views
