#pragma once

#include <memory>
#include <optional>
#include <string>

#include "network/AnalyticsManager.h"
#include "tarvik/Context.h"
#include "tarvik/Persona.h"
#include "tarvik/SupportOption.h"

namespace tarvik::views {

// The ask screen's owner, the root container: it searches, goes back to the solutions, routes a chosen
// contact option and closes the flow.
class AskViewControllerDelegate {
 public:
  virtual ~AskViewControllerDelegate() = default;
  virtual void searchFAQ(const std::string& forQuestion, const std::shared_ptr<Persona>& userType,
                         const Context& context, const std::optional<std::string>& descriptionText,
                         const std::shared_ptr<network::AnalyticsManager>& analyticsManager) = 0;
  virtual void backToSolutionsAction(const std::optional<std::string>& withUpdatedDesc) = 0;
  virtual void didSelectSupportOption(const std::shared_ptr<SupportOption>& supportOption,
                                      const Context& withCurrentContext) = 0;
  virtual void exitAction() = 0;
};

}  // namespace tarvik::views
