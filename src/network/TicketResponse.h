#pragma once

#include <string>

#include "network/Json.h"
#include "network/Result.h"

namespace tarvik::network {

// The new ticket's id from a ticket creation answer: its "id" as text, or the decimal text of a whole
// number "id" (a ticket the service created is never reported as failed). Anything else fails.
[[nodiscard]] Result<std::string> parseCreateTicket(const Json& response);

}  // namespace tarvik::network
