#include "support/ServiceScope.h"

#include "network/NetworkReachabilityStatus.h"
#include "tarvik/TarvikSettings.h"

namespace tarvik::support {

ServiceScope::ServiceScope(bool reuseConnections, LoopbackService::Transport transport)
    : service_(reuseConnections, transport) {
  TarvikSettings::setServiceBaseURL(service_.baseURL());
  network::NetworkReachabilityStatus::setCheck([] { return true; });
}

ServiceScope::~ServiceScope() {
  network::NetworkReachabilityStatus::setCheck(nullptr);
  TarvikSettings::reset();
}

}  // namespace tarvik::support
