#pragma once

#include "form/TicketFormConfiguration.h"
#include "network/HttpExchange.h"
#include "network/Result.h"

namespace tarvik::network {

// The ticket-form configuration from its answer, as the client reads it: the body parsed once, straight
// into the JSON the form readers take, and read into forms. A root that is no object fails with a JSON
// error; so does anything the classifier refuses. Never throws.
[[nodiscard]] Result<form::TicketFormConfiguration> readTicketConfig(const HttpResponse& response);

}  // namespace tarvik::network
