/*
 * Flags animation on and off, and hides the indicator while stopped only when hidesWhenStopped is
 * set.
 */
#include "tarvik/platform/ActivityIndicator.h"

namespace tarvik::platform {

void ActivityIndicator::startAnimating() {
  animating_ = true;
  if (hidesWhenStopped) hidden = false;
}

void ActivityIndicator::stopAnimating() {
  animating_ = false;
  if (hidesWhenStopped) hidden = true;
}

}  // namespace tarvik::platform
