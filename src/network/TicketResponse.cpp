/*
 * Extracts the created ticket's id from the service's answer object.
 */
#include "network/TicketResponse.h"

#include "network/ResponseClassifier.h"

namespace tarvik::network {

Result<std::string> parseCreateTicket(const Json& response) {
  if (response.is_object()) {
    const auto id = response.find("id");
    if (id != response.end()) {
      if (id->is_string()) return Result<std::string>::Success(id->get<std::string>());
      // A whole-number id is written as its decimal text, so 42 becomes "42"; a fractional id
      // fails.
      if (id->is_number_integer()) return Result<std::string>::Success(id->dump());
    }
  }
  return Result<std::string>::Failure(
      NetworkManagerErrorType::JSONSerializationError{kUnexpectedJSONShapeCode});
}

}  // namespace tarvik::network
