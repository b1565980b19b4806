#pragma once

#include <map>
#include <memory>
#include <string>
#include <variant>

#include "network/APIResource.h"
#include "network/Json.h"
#include "network/NetworkAPIService.h"

namespace tarvik::network {

// The four requests the library makes of the support service, each with what it carries.
class TarvikAPIService : public NetworkAPIService {
 public:
  using Headers = APIResource::Headers;
  using QueryParams = std::map<std::string, std::string>;

  // POST "solutions/search" with the search body.
  struct SearchFAQ {
    Headers headers;
    Json params;
  };
  // GET "connectors/<id>/ticket-form-config?includeHidden=true".
  struct TicketConfig {
    Headers headers;
    std::string connectorId;
  };
  // POST "connectors/<id>/create-ticket" with the ticket body, written (attachments travel inside it).
  struct CreateTicket {
    Headers headers;
    std::string connectorId;
    std::shared_ptr<const std::string> body;
  };
  // GET "pixels/track" with the event's query parameters.
  struct SendEvent {
    Headers headers;
    QueryParams queryParams;
  };
  using Kind = std::variant<SearchFAQ, TicketConfig, CreateTicket, SendEvent>;

  explicit TarvikAPIService(Kind kind) : kind_(std::move(kind)) {}

  [[nodiscard]] const Kind& kind() const { return kind_; }

  [[nodiscard]] NetworkClientMethod method() const override;
  // The connector id is one percent-encoded path segment: it can't add a segment or a query of its own.
  [[nodiscard]] std::string endPoint() const override;
  void prepareResource(APIResource& resource) const override;
  void handOverResource(APIResource& resource) override;

 private:
  Kind kind_;
};

}  // namespace tarvik::network
