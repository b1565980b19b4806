/*
 * Asks the host app's main bundle afresh on each call, with no caching.
 */
#include "sdk/Localisation.h"

#include "tarvik/platform/Bundle.h"

namespace tarvik {

std::string localised(const std::string& text) {
  return platform::Bundle::main().localizedString(text);
}

}  // namespace tarvik
