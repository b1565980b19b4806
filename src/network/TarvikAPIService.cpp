/*
 * Maps each of the four request kinds held in `kind_` to its HTTP method, its path below the API
 * version and what it puts on the outgoing resource, each through one `std::visit` over the
 * variant. `handOverResource` does what `prepareResource` does, but moves a search body out
 * instead of copying it.
 */
#include "network/TarvikAPIService.h"

#include "network/Endpoint.h"
#include "network/Overloaded.h"
#include "network/PercentEncoding.h"

namespace tarvik::network {
namespace {

std::string connectorPath(const std::string& connectorId, Endpoint endpoint) {
  // For example, connector id "c1" with the ticket-config endpoint gives "connectors/c1/" followed
  // by that endpoint's raw value.
  return "connectors/" + percentEncode(connectorId) + "/" + rawValue(endpoint);
}

}  // namespace

NetworkClientMethod TarvikAPIService::method() const {
  return std::visit(Overloaded{
                        [](const SearchFAQ&) { return NetworkClientMethod::Post; },
                        [](const TicketConfig&) { return NetworkClientMethod::Get; },
                        [](const CreateTicket&) { return NetworkClientMethod::Post; },
                        [](const SendEvent&) { return NetworkClientMethod::Get; },
                    },
                    kind_);
}

std::string TarvikAPIService::endPoint() const {
  return std::visit(
      Overloaded{
          [](const SearchFAQ&) { return rawValue(Endpoint::searchFAQs); },
          [](const TicketConfig& k) { return connectorPath(k.connectorId, Endpoint::ticketConfig); },
          [](const CreateTicket& k) { return connectorPath(k.connectorId, Endpoint::createTicket); },
          [](const SendEvent&) { return rawValue(Endpoint::event); },
      },
      kind_);
}

void TarvikAPIService::prepareResource(APIResource& resource) const {
  std::visit(Overloaded{
                 [&](const SearchFAQ& k) {
                   resource.addHeaders(k.headers);
                   resource.addParams(k.params);
                 },
                 [&](const TicketConfig& k) { resource.addHeaders(k.headers); },
                 [&](const CreateTicket& k) {
                   resource.addHeaders(k.headers);
                   // Only the shared pointer is copied; the written ticket text itself is shared,
                   // not duplicated.
                   resource.jsonText = k.body;
                 },
                 [&](const SendEvent& k) {
                   resource.addHeaders(k.headers);
                   // Replaces any query strings already on the URL rather than adding to them.
                   resource.url->queryStrings = k.queryParams;
                 },
             },
             kind_);
}

void TarvikAPIService::handOverResource(APIResource& resource) {
  std::visit(Overloaded{
                 [&](SearchFAQ& k) {
                   resource.addHeaders(k.headers);
                   // Moving the search body leaves `k.params` moved-from, so a later
                   // `prepareResource` would not send the original body; this call goes last.
                   resource.addParams(std::move(k.params));
                 },
                 [&](const auto&) { prepareResource(resource); },
             },
             kind_);
}

}  // namespace tarvik::network
