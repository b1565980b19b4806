#pragma once

#include <cstdint>
#include <string>

#include "network/ErrorObject.h"

namespace tarvik::network {

// The HTTP client's own failures, with the platform's URL-loading codes so that a host recognises them.
inline const std::string kURLErrorDomain = "URLErrorDomain";

enum class URLErrorCode : std::int64_t {
  unknown = -1,
  badURL = -1000,
  timedOut = -1001,
  unsupportedURL = -1002,
  cannotFindHost = -1003,
  cannotConnectToHost = -1004,
  networkConnectionLost = -1005,
  notConnectedToInternet = -1009,
  secureConnectionFailed = -1200,
};

// An error object of that code whose localised description says what happened.
[[nodiscard]] ErrorObject urlError(URLErrorCode code);

}  // namespace tarvik::network
