/*
 * Reads the production base URL from the host's setting on each call.
 */
#include "network/ApiConstants.h"

#include "tarvik/TarvikSettings.h"

namespace tarvik::network {

std::string ApiConstants::productionBaseUrl() {
  return TarvikSettings::serviceBaseURL();
}

}  // namespace tarvik::network
