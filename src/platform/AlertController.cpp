/*
 * Simulates a tap on an alert button by title; the matching action's handler runs only after the
 * alert has been dismissed.
 */
#include "tarvik/platform/AlertController.h"

namespace tarvik::platform {

bool AlertController::tapAction(const std::string& actionTitle) {
  auto presenter = presentingViewController();
  if (!presenter || presenter->isTransitioning() || presenter->presentedViewController().get() != this) {
    return false;
  }
  for (const auto& action : actions_) {
    if (action.title != actionTitle) continue;
    // Holds the alert alive until the dismissal completion has run the handler.
    auto keep = shared_from_this();
    auto handler = action.handler;
    dismiss(true, [handler, keep] {
      if (handler) handler();
    });
    return true;
  }
  return false;
}

}  // namespace tarvik::platform
