#include "sdk/ObjectExtensions.h"
#include "tarvik/platform/Storyboard.h"
#include "views/flow/HelperViewController.h"
#include "views/review/ReviewViewController.h"

namespace tarvik::views {

// The review screen of the Review step, handed what it lists and whom it reports to.
std::shared_ptr<platform::ViewController> HelperViewController::makeReviewScreen() {
  auto screen = std::dynamic_pointer_cast<ReviewViewController>(
      platform::Storyboard("main").instantiateViewController(tarvik::className<ReviewViewController>()));
  if (!screen) return nullptr;
  screen->faqs = faqs_;
  screen->delegate = std::static_pointer_cast<HelperViewController>(shared_from_this());
  screen->appearance = appearance;
  screen->analyticsManager = analyticsManager_;
  return screen;
}

}  // namespace tarvik::views
