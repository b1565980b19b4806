#include "support/ServiceScope.h"

#include "network/HttpSession.h"
#include "network/NetworkReachabilityStatus.h"
#include "support/Patience.h"
#include "tarvik/TarvikSettings.h"
#include "tarvik/platform/MainQueue.h"

namespace tarvik::support {

ServiceScope::ServiceScope(bool reuseConnections, LoopbackService::Transport transport)
    : service_(reuseConnections, transport) {
  TarvikSettings::setServiceBaseURL(service_.baseURL());
  network::NetworkReachabilityStatus::setCheck([] { return true; });
}

ServiceScope::~ServiceScope() {
  // Every answer reaches the library before the scope ends, so that no completion of this scope's requests
  // lands on the main queue of a later test.
  service_.releaseAll();
  allExchangesEnded();
  network::NetworkReachabilityStatus::setCheck(nullptr);
  TarvikSettings::reset();
}

bool allExchangesEnded(std::size_t left) {
  return platform::MainQueue::main().waitUntil(
      [left] { return network::HttpSession::shared().outstandingExchanges() == left; }, kPatience);
}

}  // namespace tarvik::support
