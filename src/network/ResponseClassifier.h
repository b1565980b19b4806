#pragma once

#include <cstdint>

#include "network/HttpExchange.h"
#include "network/Json.h"
#include "network/Result.h"

namespace tarvik::network {

// The reader code of a body that parsed but is not the JSON expected (a bare scalar root, or a root of the
// wrong kind for the call).
inline constexpr std::int64_t kUnexpectedJSONShapeCode = 3840;

// Turns one answer into the transport's outcome: the parsed JSON root (a list or an object), the text
// "Success" for an empty 2xx body, or the error its status and body give. The "x-query-id" header of a
// search answer rides along as one more element {"queryId": ...} at the end of a list root; any other
// root is left as it came, so an object answered with that header still succeeds.
[[nodiscard]] Result<Json> handleResponse(const HttpResponse& response);

}  // namespace tarvik::network
