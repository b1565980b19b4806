#include "views/flow/FlowRegistration.h"

#include "tarvik/platform/Storyboard.h"
#include "views/flow/HelperViewController.h"

namespace tarvik::views {

void registerFlowViews() {
  platform::Storyboard::registerScene(
      "main", "HelperViewController", [] { return std::make_shared<HelperViewController>(); }, true);
}

}  // namespace tarvik::views
