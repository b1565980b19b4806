/*
 * Sends the four support-service calls and returns each outcome on the main queue. Every public
 * call builds one `TarvikAPIService` from the client's shared headers. `run` then asks for the
 * answer, decodes it on the transport's worker with `decode`, frees the body bytes, and hops to
 * the main queue, where `read` makes the call's value. `unlessThrown` turns any exception in
 * either step into the unreadable-answer error, and `deliver` gives failures found before any
 * request the same hop.
 */
#include "network/TarvikClientService.h"

#include "network/AnswerJson.h"
#include "network/ResponseClassifier.h"
#include "network/SearchResponse.h"
#include "network/TicketBody.h"
#include "network/TicketConfigResponse.h"
#include "network/TicketResponse.h"
#include "tarvik/platform/MainQueue.h"

namespace tarvik::network {
namespace {

// Every result reaches its completion with a hop of its own, never inside the answer's handling.
template <class Value>
void deliver(const TarvikClientService::Completion<Value>& completion, Result<Value> result) {
  // The completion is copied into the task and checked there, so an empty completion is dropped
  // without a call.
  platform::MainQueue::main().async([completion, result = std::move(result)]() mutable {
    if (completion) completion(std::move(result));
  });
}

template <class Value, class Read>
Result<Value> unlessThrown(const Read& read) {
  try {
    return read();
  } catch (...) {
    // Exceptions of any type, not only JSON ones, end here.
    return Result<Value>::Failure(NetworkManagerErrorType::JSONSerializationError{kUnreadableAnswerCode});
  }
}

// The value of an answer already read on the worker.
template <class Value>
Result<Value> taken(Value& value) {
  // Used when `decode` already made the final value; the document is moved out, not copied.
  return Result<Value>::Success(std::move(value));
}

}  // namespace

TarvikClientService::TarvikClientService(std::string apiKey, std::int64_t organisationId,
                                         std::string connectorId, std::optional<std::string> sessionId)
    : apiKey_(std::move(apiKey)), organisationId_(organisationId), connectorId_(std::move(connectorId)) {
  headers_["X-Api-Key"] = apiKey_;
  // With no session id, the header is left out entirely rather than sent empty.
  if (sessionId) headers_["x-session-id"] = *sessionId;
}

template <class Value, class Document>
void TarvikClientService::run(TarvikAPIService service, Result<Document> (*decode)(const HttpResponse&),
                              std::function<Result<Value>(Document&)> read,
                              Completion<Value> completion) const {
  std::move(service).requestAnswer(
      [decode, read = std::move(read), completion = std::move(completion)](HttpResponse response) {
        auto document = unlessThrown<Document>([&] { return decode(response); });
        // Swapping with an empty string releases the buffer's capacity, which clearing alone would
        // not guarantee.
        std::string().swap(response.body);  // read: the bytes need not wait for the main queue
        platform::MainQueue::main().async([read, completion, document = std::move(document)]() mutable {
          // A failed decode skips `read` and passes its error on unchanged, so every `read` sees
          // only a successfully decoded document.
          auto result = document.isSuccess() ? unlessThrown<Value>([&] { return read(document.value()); })
                                             : Result<Value>::Failure(document.error());
          if (completion) completion(std::move(result));
        });
      });
}

void TarvikClientService::getFAQs(const std::string& searchString,
                                  Completion<std::vector<FAQ>> completion) const {
  if (searchString.empty()) {
    // Even this early failure goes through the main-queue hop, so the completion never runs inside
    // `getFAQs`.
    deliver(completion, Result<std::vector<FAQ>>::Failure(
                            NetworkManagerErrorType::ClientError{400, "Search String is Empty"}));
    return;
  }
  // The organisation id goes in as a JSON number, and the search text goes in as given, blanks
  // included.
  Json body = {{"org_id", organisationId_},
               {"query", searchString},
               {"metadata", {{"channnel", "ticket"}}},
               {"group_by_webpage", true}};
  run<std::vector<FAQ>, Json>(TarvikAPIService(TarvikAPIService::SearchFAQ{headers_, std::move(body)}),
                              handleResponse, parseFAQDetails, std::move(completion));
}

void TarvikClientService::getTicketConfig(Completion<form::TicketFormConfiguration> completion) const {
  run<form::TicketFormConfiguration, form::TicketFormConfiguration>(
      TarvikAPIService(TarvikAPIService::TicketConfig{headers_, connectorId_}), readTicketConfig,
      taken<form::TicketFormConfiguration>, std::move(completion));
}

void TarvikClientService::createTicket(const std::vector<form::Property>& properties,
                                       const std::vector<std::string>& allPropertyList,
                                       const Context& initialContext,
                                       const std::vector<form::Attachment>& attachments,
                                       const std::optional<std::string>& captcha, EnvironmentMode envMode,
                                       Completion<std::string> completion) const {
  // The body, attachments included, is written here on the caller's thread before the request
  // starts; the const shared pointer lets the request hold it without copying.
  auto body = std::make_shared<const std::string>(
      makeTicketBody(properties, allPropertyList, initialContext, attachments, captcha, envMode));
  run<std::string, Json>(
      TarvikAPIService(TarvikAPIService::CreateTicket{headers_, connectorId_, std::move(body)}),
      handleResponse, parseCreateTicket, std::move(completion));
}

void TarvikClientService::sendEvent(TarvikAPIService::QueryParams queryParams,
                                    Completion<std::string> completion) const {
  run<std::string, Json>(
      TarvikAPIService(TarvikAPIService::SendEvent{headers_, std::move(queryParams)}), handleResponse,
      [](const Json&) { return Result<std::string>::Success("Success"); }, std::move(completion));
}

}  // namespace tarvik::network
