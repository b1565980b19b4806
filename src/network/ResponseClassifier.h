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
// search answer rides along as one more element {"queryId": ...} at the end of a list root (a blank header
// counts as none); any other root is left as it came, so an object answered with that header still
// succeeds. A body too large, nested too deep or holding a number out of range is an unreadable answer
// (a JSON error); so is any failure while reading it. Never throws.
[[nodiscard]] Result<Json> handleResponse(const HttpResponse& response);

// The same, with a success root read straight into the JSON type of the reader that takes it, so that the
// answer is parsed once into what is read. Error answers are read as `Json` for their messages.
template <class JsonType>
[[nodiscard]] Result<JsonType> classifyAnswer(const HttpResponse& response);

extern template Result<Json> classifyAnswer(const HttpResponse&);
extern template Result<nlohmann::json> classifyAnswer(const HttpResponse&);

}  // namespace tarvik::network
