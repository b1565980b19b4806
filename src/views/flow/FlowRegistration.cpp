/*
 * Registers the flow's scenes in the storyboard "main", the helper controller with the flag true
 * and the ask controller, each built by a make_shared factory, plus the MenuCell nib.
 */
#include "views/flow/FlowRegistration.h"

#include "sdk/ObjectExtensions.h"
#include "tarvik/platform/Storyboard.h"
#include "views/flow/AskViewController.h"
#include "views/flow/HelperViewController.h"
#include "views/flow/MenuCell.h"

namespace tarvik::views {

void registerFlowViews() {
  platform::Storyboard::registerScene(
      "main", className<HelperViewController>(), [] { return std::make_shared<HelperViewController>(); },
      true);
  platform::Storyboard::registerScene("main", className<AskViewController>(),
                                      [] { return std::make_shared<AskViewController>(); });
  platform::Nib::registerNib(className<MenuCell>(), MenuCell::instantiateFromNib);
}

}  // namespace tarvik::views
