#include "sdk/ObjectExtensions.h"
#include "tarvik/platform/Storyboard.h"
#include "views/flow/HelperViewController.h"

namespace tarvik::views {

// The review screen of the Review step, when the storyboard has one.
std::shared_ptr<platform::ViewController> HelperViewController::makeReviewScreen() {
  return platform::Storyboard("main").instantiateViewController("ReviewViewController");
}

}  // namespace tarvik::views
