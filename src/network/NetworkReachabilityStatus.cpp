#include "network/NetworkReachabilityStatus.h"

#include "tarvik/platform/Reachability.h"

namespace tarvik::network {

// The check itself belongs to the UI layer's device services, where a host can replace it.
bool NetworkReachabilityStatus::checkIfInternetExists() {
  return platform::Reachability::isInternetReachable();
}

bool NetworkReachabilityStatus::interfacesReachInternet() {
  return platform::Reachability::interfacesReachInternet();
}

void NetworkReachabilityStatus::setCheck(std::function<bool()> check) {
  platform::Reachability::setCheck(std::move(check));
}

}  // namespace tarvik::network
