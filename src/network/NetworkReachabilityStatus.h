#pragma once

#include <functional>

namespace tarvik::network {

// Whether the internet is reachable right now. Asked before every service call and before the CAPTCHA.
class NetworkReachabilityStatus {
 public:
  NetworkReachabilityStatus() = delete;

  // The replacement check when one is set, else `interfacesReachInternet()`.
  [[nodiscard]] static bool checkIfInternetExists();
  // The machine's own answer: some interface other than loopback is up, running and has an IPv4 address
  // or a routable IPv6 address.
  [[nodiscard]] static bool interfacesReachInternet();
  // Replaces the check (tests; a host uses platform::Reachability::setCheck). An empty function restores it.
  static void setCheck(std::function<bool()> check);
};

}  // namespace tarvik::network
