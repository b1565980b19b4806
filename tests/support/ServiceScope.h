#pragma once

#include <cstddef>

#include "support/LoopbackService.h"

namespace tarvik::support {

// For the scope's life the library talks to a fresh loopback service: the service base URL setting points
// at it and the connectivity check answers "online". Both are restored when the scope ends, once every
// exchange with the service has been answered.
class ServiceScope {
 public:
  explicit ServiceScope(bool reuseConnections = false,
                        LoopbackService::Transport transport = LoopbackService::Transport::Plain);
  ~ServiceScope();
  ServiceScope(const ServiceScope&) = delete;
  ServiceScope& operator=(const ServiceScope&) = delete;

  [[nodiscard]] LoopbackService& service() { return service_; }

 private:
  LoopbackService service_;
};

// Runs the main queue until just `left` exchanges with the service are under way (waiting up to
// kPatience): every request sent before, fire-and-forget analytics events among them, has then reached the
// service. False when they did not end.
bool allExchangesEnded(std::size_t left = 0);

}  // namespace tarvik::support
