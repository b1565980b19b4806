#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "form/TicketFormConfiguration.h"
#include "network/APIResource.h"
#include "network/FAQ.h"
#include "network/Result.h"
#include "network/TarvikAPIService.h"
#include "tarvik/Context.h"
#include "tarvik/Enums.h"
#include "tarvik/form/Attachment.h"
#include "tarvik/form/Property.h"

namespace tarvik::network {

// The library's client of the support service for one persona. Every call completes exactly once, on the
// main queue, after the call has returned, with its own completion: calls may overlap on one client.
// Whatever the service answers, the completion gets one result or one error: an answer too large, nested
// too deep or holding a number out of range fails with the parse error. Main thread only.
class TarvikClientService {
 public:
  using Headers = APIResource::Headers;
  template <class Value>
  using Completion = std::function<void(Result<Value>)>;

  // Every request carries "X-Api-Key" and, when a session id is given, "x-session-id". Sends nothing.
  TarvikClientService(std::string apiKey, std::int64_t organisationId, std::string connectorId,
                      std::optional<std::string> sessionId = std::nullopt);

  [[nodiscard]] const std::string& apiKey() const { return apiKey_; }
  [[nodiscard]] std::int64_t organisationId() const { return organisationId_; }
  [[nodiscard]] const std::string& connectorId() const { return connectorId_; }
  // The headers common to all requests of this client.
  [[nodiscard]] const Headers& headers() const { return headers_; }

  // Solution search: the found articles in answer order (empty when nothing matched). An empty text fails
  // with the 400 client error "Search String is Empty" without a request; blanks are sent as they are.
  void getFAQs(const std::string& searchString, Completion<std::vector<FAQ>> completion) const;
  // The ticket-form configuration of the client's connector: its forms and instruction text.
  void getTicketConfig(Completion<form::TicketFormConfiguration> completion) const;
  // Creates one ticket on the client's connector from the selected fields' answers, the initial context,
  // the attachments and the CAPTCHA token; succeeds with the new ticket's id.
  void createTicket(const std::vector<form::Property>& properties,
                    const std::vector<std::string>& allPropertyList, const Context& initialContext,
                    const std::vector<form::Attachment>& attachments,
                    const std::optional<std::string>& captcha, EnvironmentMode envMode,
                    Completion<std::string> completion) const;
  // One analytics event: a GET of "pixels/track" with exactly these query parameters. Succeeds with
  // "Success" whatever the service answered.
  void sendEvent(TarvikAPIService::QueryParams queryParams, Completion<std::string> completion) const;

 private:
  // `decode` reads the answer on the transport's worker; `read` turns what it made into the call's value
  // on the main queue. Whatever either throws ends as the unreadable-answer error.
  template <class Value, class Document>
  void run(TarvikAPIService service, Result<Document> (*decode)(const HttpResponse&),
           std::function<Result<Value>(Document&)> read, Completion<Value> completion) const;

  std::string apiKey_;
  std::int64_t organisationId_;
  std::string connectorId_;
  Headers headers_;
};

}  // namespace tarvik::network
