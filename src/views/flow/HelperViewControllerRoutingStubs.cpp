// Placeholders for the container's routing until it is built: searching, going back to the solutions,
// contact options and the review screen's reports.
#include "views/flow/HelperViewController.h"

namespace tarvik::views {

void HelperViewController::checkForSingleContactOption() {}

void HelperViewController::searchFAQ(const std::string& /*forQuestion*/,
                                     const std::shared_ptr<Persona>& /*userType*/, const Context& /*context*/,
                                     const std::optional<std::string>& /*descriptionText*/,
                                     const std::shared_ptr<network::AnalyticsManager>& /*analyticsManager*/) {
}

void HelperViewController::backToSolutionsAction(const std::optional<std::string>& /*withUpdatedDesc*/) {}

void HelperViewController::didSelectSupportOption(const std::shared_ptr<SupportOption>& /*supportOption*/,
                                                  const Context& /*withCurrentContext*/) {}

void HelperViewController::exitAction() {
  auto keep = shared_from_this();
  exitBtnAction();
}

void HelperViewController::needHelpAction(bool /*didSolveQuery*/) {}

}  // namespace tarvik::views
