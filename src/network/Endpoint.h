#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarvik::network {

// The fixed paths of the service, below the API version.
enum class Endpoint { searchFAQs, ticketConfig, createTicket, event };

[[nodiscard]] std::string rawValue(Endpoint endpoint);
// Exact comparison with the raw texts; any other text gives nothing.
[[nodiscard]] std::optional<Endpoint> endpointFromRaw(std::string_view raw);

}  // namespace tarvik::network
