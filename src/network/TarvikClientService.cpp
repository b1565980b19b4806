#include "network/TarvikClientService.h"

#include "network/ResponseClassifier.h"
#include "network/SearchResponse.h"
#include "network/TicketBody.h"
#include "network/TicketResponse.h"
#include "tarvik/platform/MainQueue.h"

namespace tarvik::network {
namespace {

// Every result reaches its completion with a hop of its own, never inside the answer's handling.
template <class Value>
void deliver(const TarvikClientService::Completion<Value>& completion, Result<Value> result) {
  platform::MainQueue::main().async([completion, result = std::move(result)] {
    if (completion) completion(result);
  });
}

}  // namespace

TarvikClientService::TarvikClientService(std::string apiKey, std::int64_t organisationId,
                                         std::string connectorId, std::optional<std::string> sessionId)
    : apiKey_(std::move(apiKey)), organisationId_(organisationId), connectorId_(std::move(connectorId)) {
  headers_["X-Api-Key"] = apiKey_;
  if (sessionId) headers_["x-session-id"] = *sessionId;
}

template <class Value>
void TarvikClientService::run(TarvikAPIService service, std::function<Result<Value>(const Json&)> parse,
                              Completion<Value> completion) const {
  std::move(service).request(
      [parse = std::move(parse), completion = std::move(completion)](Result<Json> outcome) {
        deliver(completion,
                outcome.isSuccess() ? parse(outcome.value()) : Result<Value>::Failure(outcome.error()));
      });
}

void TarvikClientService::getFAQs(const std::string& searchString,
                                  Completion<std::vector<FAQ>> completion) const {
  if (searchString.empty()) {
    deliver(completion, Result<std::vector<FAQ>>::Failure(
                            NetworkManagerErrorType::ClientError{400, "Search String is Empty"}));
    return;
  }
  Json body = {{"org_id", organisationId_},
               {"query", searchString},
               {"metadata", {{"channnel", "ticket"}}},
               {"group_by_webpage", true}};
  run<std::vector<FAQ>>(TarvikAPIService(TarvikAPIService::SearchFAQ{headers_, std::move(body)}),
                        parseFAQDetails, std::move(completion));
}

void TarvikClientService::getTicketConfig(Completion<form::TicketFormConfiguration> completion) const {
  run<form::TicketFormConfiguration>(
      TarvikAPIService(TarvikAPIService::TicketConfig{headers_, connectorId_}),
      [](const Json& response) {
        auto configuration = form::TicketFormConfiguration::fromJson(nlohmann::json(response));
        if (!configuration) {
          return Result<form::TicketFormConfiguration>::Failure(
              NetworkManagerErrorType::JSONSerializationError{kUnexpectedJSONShapeCode});
        }
        return Result<form::TicketFormConfiguration>::Success(std::move(*configuration));
      },
      std::move(completion));
}

void TarvikClientService::createTicket(const std::vector<form::Property>& properties,
                                       const std::vector<std::string>& allPropertyList,
                                       const Context& initialContext,
                                       const std::vector<form::Attachment>& attachments,
                                       const std::optional<std::string>& captcha, EnvironmentMode envMode,
                                       Completion<std::string> completion) const {
  Json body = makeTicketBody(properties, allPropertyList, initialContext, attachments, captcha, envMode);
  run<std::string>(TarvikAPIService(TarvikAPIService::CreateTicket{headers_, connectorId_, std::move(body)}),
                   parseCreateTicket, std::move(completion));
}

void TarvikClientService::sendEvent(TarvikAPIService::QueryParams queryParams,
                                    Completion<std::string> completion) const {
  run<std::string>(
      TarvikAPIService(TarvikAPIService::SendEvent{headers_, std::move(queryParams)}),
      [](const Json&) { return Result<std::string>::Success("Success"); }, std::move(completion));
}

}  // namespace tarvik::network
