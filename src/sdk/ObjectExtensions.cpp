/*
 * Loads images by optional name from a bundle, and tells portrait from landscape using the main
 * screen's bounds as the fallback.
 */
#include "sdk/ObjectExtensions.h"

#include "tarvik/platform/Device.h"
#include "sdk/Constants.h"
#include "sdk/Orientation.h"

namespace tarvik {

platform::ImagePtr getImage(const std::optional<std::string>& imageName) {
  // The one-argument form uses the library's resource bundle.
  return getImage(imageName, Constants::resourceBundle().get());
}

platform::ImagePtr getImage(const std::optional<std::string>& imageName, const platform::Bundle* bundle) {
  // A missing name returns null before any bundle lookup.
  if (!imageName) return nullptr;
  return platform::Image::named(*imageName, bundle);
}

bool isScreenPortrait() {
  return isPortraitOrientation(platform::Screen::main().bounds);
}

}  // namespace tarvik
