/*
 * Maps each endpoint to its path text and back through one shared table, searched in order.
 */
#include "network/Endpoint.h"

#include <array>
#include <utility>

namespace tarvik::network {
namespace {

constexpr std::array<std::pair<Endpoint, std::string_view>, 4> kRawValues{{
    {Endpoint::searchFAQs, "solutions/search"},
    {Endpoint::ticketConfig, "ticket-form-config?includeHidden=true"},
    {Endpoint::createTicket, "create-ticket"},
    {Endpoint::event, "pixels/track"},
}};

}  // namespace

std::string rawValue(Endpoint endpoint) {
  for (const auto& [value, raw] : kRawValues) {
    if (value == endpoint) return std::string(raw);
  }
  // An endpoint missing from the table yields an empty string.
  return {};
}

std::optional<Endpoint> endpointFromRaw(std::string_view raw) {
  for (const auto& [value, text] : kRawValues) {
    // Matching is exact, so the ticket config text must include its query part.
    if (text == raw) return value;
  }
  return std::nullopt;
}

}  // namespace tarvik::network
