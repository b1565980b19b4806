#pragma once

#include <functional>

namespace tarvik::platform {

// Whether the internet can be reached right now. The library asks before every call to its support service
// and before the CAPTCHA. A host whose own network layer knows better (a service on this machine, a
// connection the interfaces do not show) replaces the check.
class Reachability {
 public:
  Reachability() = delete;

  // The replacement check when one is set, else `interfacesReachInternet()`.
  [[nodiscard]] static bool isInternetReachable();
  // The machine's own answer: some interface other than loopback is up, running and has an IPv4 address
  // or a routable IPv6 address.
  [[nodiscard]] static bool interfacesReachInternet();
  // Replaces the check. An empty function restores the machine's own answer.
  static void setCheck(std::function<bool()> check);
};

}  // namespace tarvik::platform
