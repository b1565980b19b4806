/*
 * Maps an HTTP response to a Result. A transport error, a refused body, a non-2xx status and
 * unreadable or non-container JSON each become a fixed error case, and a 2xx array answer can gain
 * a queryId entry. classifyAnswer wraps classify so that anything thrown becomes a
 * JSONSerializationError. It is instantiated for Json and nlohmann::json, and handleResponse uses
 * the Json one.
 */
#include "network/ResponseClassifier.h"

#include "network/AnswerJson.h"

namespace tarvik::network {
namespace {

using Error = NetworkManagerErrorType;

Error errorStatus(std::int64_t status, const std::string& body) {
  auto read = readAnswerJson<Json>(body);
  // An error body the reader rejects turns the answer into a serialization error, and its HTTP
  // status is dropped.
  if (read.error != 0) return Error::JSONSerializationError{read.error};
  std::optional<Json> object;
  if (read.value.is_object()) object = std::move(read.value);
  if (status >= 500) return Error::ServerError{status, std::move(object)};
  std::string message;
  if (object) {
    const auto it = object->find("message");
    if (it != object->end() && it->is_string()) message = it->get<std::string>();
  }
  return Error::ClientError{status, std::move(message)};
}

template <class JsonType>
Result<JsonType> classify(const HttpResponse& response) {
  using Outcome = Result<JsonType>;
  if (response.error) return Outcome::Failure(Error::ConnectionError{*response.error});
  if (response.bodyRefused) return Outcome::Failure(Error::JSONSerializationError{kUnreadableAnswerCode});
  const std::int64_t status = response.statusCode;
  // Integer division: 204 / 100 gives 2 and passes, while 199 and 300 go to errorStatus.
  if (status / 100 != 2) return Outcome::Failure(errorStatus(status, response.body));
  // An empty 2xx body succeeds with the JSON string "Success".
  if (response.body.empty()) return Outcome::Success(JsonType("Success"));

  auto read = readAnswerJson<JsonType>(response.body);
  if (read.error != 0) return Outcome::Failure(Error::JSONSerializationError{read.error});
  JsonType& root = read.value;
  if (!root.is_array() && !root.is_object()) {
    return Outcome::Failure(Error::JSONSerializationError{kUnexpectedJSONShapeCode});
  }
  // A blank id is no id: it would otherwise be sent back with every later event.
  if (const auto queryId = response.header("x-query-id"); queryId && !queryId->empty() && root.is_array()) {
    // An array [{"a":1}] with header value q1 becomes [{"a":1},{"queryId":"q1"}]; an object answer
    // gets no entry.
    root.push_back(JsonType{{"queryId", *queryId}});
  }
  return Outcome::Success(std::move(root));
}

}  // namespace

template <class JsonType>
Result<JsonType> classifyAnswer(const HttpResponse& response) {
  try {
    return classify<JsonType>(response);
  } catch (...) {
    return Result<JsonType>::Failure(Error::JSONSerializationError{kUnreadableAnswerCode});
  }
}

template Result<Json> classifyAnswer(const HttpResponse&);
template Result<nlohmann::json> classifyAnswer(const HttpResponse&);

Result<Json> handleResponse(const HttpResponse& response) {
  return classifyAnswer<Json>(response);
}

}  // namespace tarvik::network
