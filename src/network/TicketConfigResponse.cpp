/*
 * Reads the ticket-form answer in one pass: the classifier parses the body into `nlohmann::json`,
 * `fromJson` turns that root into forms, and each failure maps to a JSON error code.
 */
#include "network/TicketConfigResponse.h"

#include "network/AnswerJson.h"
#include "network/ResponseClassifier.h"

namespace tarvik::network {

Result<form::TicketFormConfiguration> readTicketConfig(const HttpResponse& response) {
  using Outcome = Result<form::TicketFormConfiguration>;
  try {
    auto document = classifyAnswer<nlohmann::json>(response);
    if (document.isFailure()) return Outcome::Failure(document.error());
    auto configuration = form::TicketFormConfiguration::fromJson(document.value());
    // A root that `fromJson` can't read is the unexpected-shape error, not the unreadable one.
    if (!configuration) {
      return Outcome::Failure(NetworkManagerErrorType::JSONSerializationError{kUnexpectedJSONShapeCode});
    }
    return Outcome::Success(std::move(*configuration));
  } catch (...) {
    return Outcome::Failure(NetworkManagerErrorType::JSONSerializationError{kUnreadableAnswerCode});
  }
}

}  // namespace tarvik::network
