/*
 * Builds the HTTP client's URL-domain error objects, pairing each code with a fixed English
 * description under the localised-description key.
 */
#include "network/URLError.h"

namespace tarvik::network {
namespace {

std::string description(URLErrorCode code) {
  switch (code) {
    case URLErrorCode::badURL:
      return "bad URL";
    case URLErrorCode::timedOut:
      return "The request timed out.";
    case URLErrorCode::unsupportedURL:
      return "unsupported URL";
    case URLErrorCode::cannotFindHost:
      return "A server with the specified hostname could not be found.";
    case URLErrorCode::cannotConnectToHost:
      return "Could not connect to the server.";
    case URLErrorCode::networkConnectionLost:
      return "The network connection was lost.";
    case URLErrorCode::notConnectedToInternet:
      return "The Internet connection appears to be offline.";
    case URLErrorCode::secureConnectionFailed:
      return "An SSL error has occurred and a secure connection to the server cannot be made.";
    // The unknown case, and any value outside the listed cases, falls through to the generic
    // description.
    case URLErrorCode::unknown:
      break;
  }
  return "An unknown error occurred.";
}

}  // namespace

ErrorObject urlError(URLErrorCode code) {
  // The code is the enum's own value; for example, timedOut gives -1001 with "The request timed
  // out."
  return ErrorObject{kURLErrorDomain, static_cast<std::int64_t>(code),
                     Json{{ErrorObject::localizedDescriptionKey, description(code)}}};
}

}  // namespace tarvik::network
