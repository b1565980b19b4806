#include "network/ResponseClassifier.h"

namespace tarvik::network {
namespace {

using Error = NetworkManagerErrorType;

struct Parsed {
  Json root;
  std::int64_t readerError = 0;  // 0 when the body parsed
};

Parsed parse(const std::string& body) {
  try {
    return {Json::parse(body), 0};
  } catch (const Json::parse_error& error) {
    return {Json(), error.id};
  }
}

}  // namespace

Result<Json> handleResponse(const HttpResponse& response) {
  if (response.error) return Result<Json>::Failure(Error::ConnectionError{*response.error});
  const std::int64_t status = response.statusCode;
  const bool success = status / 100 == 2;
  if (success && response.body.empty()) return Result<Json>::Success("Success");

  Parsed parsed = parse(response.body);
  if (parsed.readerError != 0)
    return Result<Json>::Failure(Error::JSONSerializationError{parsed.readerError});
  Json& root = parsed.root;

  if (success) {
    if (!root.is_array() && !root.is_object()) {
      return Result<Json>::Failure(Error::JSONSerializationError{kUnexpectedJSONShapeCode});
    }
    if (const auto queryId = response.header("x-query-id"); queryId && root.is_array()) {
      root.push_back(Json{{"queryId", *queryId}});
    }
    return Result<Json>::Success(std::move(root));
  }

  std::optional<Json> object;
  if (root.is_object()) object = std::move(root);
  if (status >= 500) return Result<Json>::Failure(Error::ServerError{status, std::move(object)});
  std::string message;
  if (object) {
    const auto it = object->find("message");
    if (it != object->end() && it->is_string()) message = it->get<std::string>();
  }
  return Result<Json>::Failure(Error::ClientError{status, std::move(message)});
}

}  // namespace tarvik::network
