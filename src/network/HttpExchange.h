#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "network/APIResource.h"
#include "network/ErrorObject.h"

namespace tarvik::network {

// One HTTP request as the HTTP client sends it.
struct HttpRequest {
  std::string url;
  std::string method;  // sent as written
  APIResource::Headers headers;
  // Shared by the copies of the request: a ticket's body can be megabytes.
  std::shared_ptr<const std::string> body;
  // Seconds with nothing moving either way before the exchange fails as timed out.
  double idleTimeout = TarvikSettings::kDefaultRequestIdleTimeout;
  // Seconds the whole exchange may take, however steadily it moves.
  double timeLimit = TarvikSettings::kDefaultRequestTimeLimit;
};

// What came back: a transport failure, or a status with its headers and body.
struct HttpResponse {
  std::optional<ErrorObject> error;
  long statusCode = 0;
  std::vector<std::pair<std::string, std::string>> headers;  // in arrival order
  std::string body;
  // The body went past the answer size setting (or could not be held) and was dropped as it arrived.
  bool bodyRefused = false;

  // The last header of that name, compared without regard to case.
  [[nodiscard]] std::optional<std::string> header(std::string_view name) const;
};

}  // namespace tarvik::network
