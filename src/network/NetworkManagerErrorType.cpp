/*
 * Turns the error variant into what screens and error objects need: a message, a domain name and a
 * code. Each accessor is a std::visit over the five cases with an Overloaded visitor. error()
 * combines code() and errorMessage() into a new ErrorObject in kNetworkManagerErrorDomain.
 */
#include "network/NetworkManagerErrorType.h"

#include "network/Overloaded.h"
#include "sdk/Constants.h"

namespace tarvik::network {
namespace {

// A JSON string gives its text without quotes; any other value gives its compact JSON text with
// bad UTF-8 replaced, so this never throws on stray bytes.
std::string plainText(const Json& value) {
  return value.is_string() ? value.get<std::string>()
                           : value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Only the listed statuses have a text of their own: 403 maps to the session timeout text, while
// 502 falls to the generic one.
std::string noDataMessage(std::int64_t status) {
  switch (status) {
    case 200:
      return Constants::ok();
    case 400:
      return Constants::badRequest();
    case 403:
      return Constants::sessionTimeOut();
    case 404:
      return Constants::notFound();
    case 500:
    case 503:
      return Constants::cannotProcessRequest();
    default:
      return Constants::somethingWentWrong();
  }
}

}  // namespace

std::string NetworkManagerErrorType::errorMessage() const {
  std::string message =
      std::visit(Overloaded{
                     [](const ConnectionError& e) {
                       const Json& info = e.connectionError.userInfo;
                       // The offline error keeps its text under "errorMessage"; a number stored
                       // there, such as 5, becomes "5".
                       if (info.is_object() && info.contains("errorMessage"))
                         return plainText(info.at("errorMessage"));
                       return e.connectionError.localizedDescription();
                     },
                     [](const ServerError& e) {
                       if (e.response && e.response->is_object()) {
                         const auto it = e.response->find("error_message");
                         // Only a string "error_message" counts; otherwise the status is shown, so
                         // a 502 answer without one yields "502".
                         if (it != e.response->end() && it->is_string()) return it->get<std::string>();
                       }
                       return std::to_string(e.statusCode);
                     },
                     [](const NoDataError& e) { return noDataMessage(e.statusCode); },
                     [](const ClientError& e) { return e.errorMessage; },
                     [](const JSONSerializationError&) { return Constants::jsonSerializationError(); },
                 },
                 value_);
  // An empty result from any case, such as a ClientError with no message, falls back to the
  // unknown error text.
  return message.empty() ? Constants::unknownError() : message;
}

std::string NetworkManagerErrorType::errorDomain() const {
  return std::visit(Overloaded{
                        [](const ConnectionError&) { return Constants::connectionError(); },
                        [](const ServerError&) { return Constants::serverError(); },
                        [](const NoDataError&) { return Constants::noData(); },
                        [](const ClientError&) { return Constants::semanticError(); },
                        [](const JSONSerializationError&) { return Constants::parseError(); },
                    },
                    value_);
}

std::int64_t NetworkManagerErrorType::code() const {
  return std::visit(Overloaded{
                        [](const ConnectionError& e) { return e.connectionError.code; },
                        [](const auto& e) { return e.statusCode; },
                    },
                    value_);
}

ErrorObject NetworkManagerErrorType::error() const {
  return ErrorObject{kNetworkManagerErrorDomain, code(),
                     Json{{ErrorObject::localizedDescriptionKey, errorMessage()}}};
}

}  // namespace tarvik::network
