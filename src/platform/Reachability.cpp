/*
 * Answers whether the internet seems reachable. It either calls a check installed with setCheck or
 * scans the machine's network interfaces. An interface counts when it is up, running and not
 * loopback, and has an IPv4 address or an IPv6 address that is neither link-local nor loopback.
 */
#include "tarvik/platform/Reachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <mutex>

namespace tarvik::platform {
namespace {

struct Replacement {
  std::mutex mutex;
  std::function<bool()> check;
};

// Read from the transport's worker as well as the main thread, hence the lock.
Replacement& replacement() {
  static Replacement instance;
  return instance;
}

bool isRoutable(const sockaddr* address) {
  if (address == nullptr) return false;
  // Any IPv4 address counts, while IPv6 needs a routable scope.
  if (address->sa_family == AF_INET) return true;
  if (address->sa_family != AF_INET6) return false;
  const auto* ip6 = reinterpret_cast<const sockaddr_in6*>(address);
  return !IN6_IS_ADDR_LINKLOCAL(&ip6->sin6_addr) && !IN6_IS_ADDR_LOOPBACK(&ip6->sin6_addr);
}

}  // namespace

bool Reachability::isInternetReachable() {
  std::function<bool()> check;
  {
    std::lock_guard lock(replacement().mutex);
    // The check is copied under the lock and called after the lock is released, so a slow check
    // does not block setCheck.
    check = replacement().check;
  }
  return check ? check() : interfacesReachInternet();
}

bool Reachability::interfacesReachInternet() {
  ifaddrs* interfaces = nullptr;
  // If the interfaces cannot be listed, the internet reads as unreachable.
  if (getifaddrs(&interfaces) != 0) return false;
  bool reachable = false;
  // One entry appears per address, so an interface may be seen more than once. The scan stops at
  // the first entry that qualifies.
  for (const ifaddrs* entry = interfaces; entry != nullptr && !reachable; entry = entry->ifa_next) {
    const unsigned flags = entry->ifa_flags;
    reachable =
        (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK) && isRoutable(entry->ifa_addr);
  }
  freeifaddrs(interfaces);
  return reachable;
}

void Reachability::setCheck(std::function<bool()> check) {
  std::lock_guard lock(replacement().mutex);
  // An empty function makes isInternetReachable scan the interfaces again.
  replacement().check = std::move(check);
}

}  // namespace tarvik::platform
