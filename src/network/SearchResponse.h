#pragma once

#include <vector>

#include "network/FAQ.h"
#include "network/Json.h"
#include "network/Result.h"

namespace tarvik::network {

// Reads a solution search answer: a list of JSON objects, each a complete article or else the query
// element, whose "queryId" (text or nothing) becomes the last query id. Incomplete solutions are skipped.
// Any other root fails with a JSON error.
[[nodiscard]] Result<std::vector<FAQ>> parseFAQDetails(const Json& response);

}  // namespace tarvik::network
