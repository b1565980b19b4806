#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>

#include "network/APIResource.h"
#include "network/HttpExchange.h"
#include "network/Json.h"
#include "network/Result.h"

namespace tarvik::network {

// One HTTP exchange for one request description; never reused. Created prepared (request built, nothing
// sent); the first `completion()` stores the handler and only then starts the exchange.
class NetworkTask : public std::enable_shared_from_this<NetworkTask> {
 public:
  // Runs once, on the HTTP client's worker thread (or at once, inside `completion()`, for a request that
  // could not be formed), with the decoded answer or the error.
  using Handler = std::function<void(const std::shared_ptr<NetworkTask>& task, Result<Json> outcome)>;
  // The same, for a caller that reads the answer itself: the answer as it came, or a response that carries
  // only the failure (also for a request that could not be formed).
  using ResponseHandler =
      std::function<void(const std::shared_ptr<NetworkTask>& task, HttpResponse response)>;

  explicit NetworkTask(const APIResource& resource);

  // Stores the handler (replacing an earlier one), starts the exchange if it has not started, returns the
  // task. An empty handler still lets the exchange run; its outcome is then dropped.
  std::shared_ptr<NetworkTask> completion(Handler handler);
  std::shared_ptr<NetworkTask> responseCompletion(ResponseHandler handler);

  // The request as it will be sent; nothing when the description could not be made into one.
  [[nodiscard]] const std::optional<HttpRequest>& request() const { return request_; }

 private:
  void deliver(HttpResponse response);

  std::mutex mutex_;
  ResponseHandler completionHandler_;
  bool started_ = false;
  std::optional<HttpRequest> request_;
  std::optional<ErrorObject> refusal_;  // why no request could be made
};

// Makes the task of a request description.
struct NetworkClient {
  [[nodiscard]] static std::shared_ptr<NetworkTask> request(const APIResource& resource);
};

// A GET's parameters appended to the URL text: "?" first unless the text already holds one, "&" after;
// keys and values percent-encoded, lists and objects as their compact JSON text.
[[nodiscard]] std::string addQueryStringToUrlString(const std::string& urlString, const Json& parameters);

}  // namespace tarvik::network
