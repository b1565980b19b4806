/*
 * Turns one request description into one HTTP exchange. The constructor checks headers, method and
 * URL and builds an HttpRequest, or records a refusal error instead. Nothing is sent until
 * responseCompletion, called directly or through completion, stores a handler; under the mutex it
 * also marks the task as started, so only the first call sends. deliver passes the answer, or the
 * refusal, to whichever handler is stored at that moment, reading it under the same mutex.
 */
#include "network/NetworkTask.h"

#include <curl/curl.h>

#include <algorithm>

#include "network/HeaderValue.h"
#include "network/HttpSession.h"
#include "network/JsonText.h"
#include "network/MultipartBody.h"
#include "network/PercentEncoding.h"
#include "network/ResponseClassifier.h"
#include "network/URLError.h"
#include "tarvik/TarvikSettings.h"

namespace tarvik::network {
namespace {

// The URL parser of the HTTP client: an absolute URL with a scheme, no blanks or control characters.
bool isValidURL(const std::string& text) {
  // Empty text is refused without asking the parser.
  if (text.empty()) return false;
  CURLU* url = curl_url();
  // A failed curl_url allocation counts as invalid; curl_url_cleanup does nothing when given null.
  const bool valid = url && curl_url_set(url, CURLUPART_URL, text.c_str(), 0) == CURLUE_OK;
  curl_url_cleanup(url);
  return valid;
}

std::string methodText(NetworkClientMethod method) {
  switch (method) {
    case NetworkClientMethod::Get:
      return "GET";
    case NetworkClientMethod::Post:
      return "POST";
    case NetworkClientMethod::Delete:
      return "DELETE";
    case NetworkClientMethod::Put:
      return "PUT";
    // Multipart takes its method text from the description, and the constructor handles it apart,
    // so this empty text is never sent.
    case NetworkClientMethod::Multipart:
      break;
  }
  return {};
}

std::string queryText(const Json& value) {
  if (value.is_string()) return value.get<std::string>();
  return value.dump(-1, ' ', true, Json::error_handler_t::replace);
}

std::optional<std::string> jsonBody(const Json& params) {
  try {
    return compactJsonText(params);
  } catch (const Json::exception&) {
    // Any other JSON exception thrown while writing the text also ends here.
    return std::nullopt;  // not writable as JSON: the request goes without a body
  }
}

}  // namespace

std::string addQueryStringToUrlString(const std::string& urlString, const Json& parameters) {
  std::string text = urlString;
  if (!parameters.is_object()) return text;
  for (const auto& [key, value] : parameters.items()) {
    text += text.find('?') == std::string::npos ? "?" : "&";
    text += percentEncode(key) + "=" + percentEncode(queryText(value));
  }
  return text;
}

NetworkTask::NetworkTask(const APIResource& resource) {
  // Refusing leaves request_ empty; the task can still be started, and it then delivers the
  // refusal as the response's error.
  const auto refuse = [this](URLErrorCode code) { refusal_ = urlError(code); };
  if (!resource.url) {
    refuse(URLErrorCode::badURL);
    return;
  }
  // A header the transport would have to cut or split is refused here, before anything is sent.
  const bool sendable = std::all_of(resource.headers.begin(), resource.headers.end(), [](const auto& header) {
    return isHeaderName(header.first) && isSendableHeaderValue(header.second);
  });
  if (!sendable) {
    refuse(URLErrorCode::badURL);
    return;
  }
  HttpRequest request;
  request.url = resource.url->url();
  request.headers = resource.headers;
  request.idleTimeout = resource.timeoutInterval;
  request.timeLimit = TarvikSettings::requestTimeLimit();

  if (resource.method == NetworkClientMethod::Multipart) {
    if (!resource.multipartType) {
      refuse(URLErrorCode::unsupportedURL);
      return;
    }
    request.method = *resource.multipartType;
    // Only POST and PUT get a body; any other multipart method text is sent with no body and no
    // Content-Type set here.
    if (request.method == "POST" || request.method == "PUT") {
      MultipartBody body = makeMultipartBody(resource.params, resource.imageParams, resource.videoParams,
                                             makeMultipartBoundary());
      // insert_or_assign overrides a caller's own Content-Type or Content-Length, so the boundary
      // and the length always match the body built here.
      request.headers.insert_or_assign("Content-Type", body.contentType());
      request.headers.insert_or_assign("Content-Length", std::to_string(body.bytes.size()));
      request.body = std::make_shared<const std::string>(std::move(body.bytes));
    }
  } else {
    request.method = methodText(resource.method);
    if (resource.method == NetworkClientMethod::Get) {
      // A GET carries no body; its parameters become the query instead.
      if (!resource.params.empty()) request.url = addQueryStringToUrlString(request.url, resource.params);
    } else {
      // A ready JSON text is shared as is; otherwise the params are written here, and a write that
      // throws leaves the request without a body.
      if (resource.jsonText) {
        request.body = resource.jsonText;
      } else if (auto text = jsonBody(resource.params)) {
        request.body = std::make_shared<const std::string>(std::move(*text));
      }
    }
  }
  // Checked last, after any query was appended, so the URL validated is the one that would be
  // sent.
  if (!isValidURL(request.url)) {
    refuse(URLErrorCode::badURL);
    return;
  }
  request_ = std::move(request);
}

std::shared_ptr<NetworkTask> NetworkTask::completion(Handler handler) {
  // An empty handler is passed on unwrapped, so the exchange still runs and deliver drops the
  // outcome; a wrapper around it would call an empty function.
  if (!handler) return responseCompletion(nullptr);
  return responseCompletion(
      [handler = std::move(handler)](const std::shared_ptr<NetworkTask>& task, HttpResponse response) {
        // The answer is decoded on the delivering thread, before the handler sees it.
        handler(task, handleResponse(response));
      });
}

std::shared_ptr<NetworkTask> NetworkTask::responseCompletion(ResponseHandler handler) {
  // Taken first: the task must be owned by a shared_ptr, as NetworkClient::request makes it.
  auto self = shared_from_this();
  bool start = false;
  {
    std::lock_guard lock(mutex_);
    completionHandler_ = std::move(handler);
    // Only the first call sees started_ false and sends; later calls just replace the handler.
    start = !started_;
    started_ = true;
  }
  if (!start) return self;
  if (refusal_) {
    HttpResponse refused;
    refused.error = refusal_;
    deliver(std::move(refused));
  } else {
    // The callback holds self, so the task stays alive until its answer is delivered, even if the
    // caller drops its pointer.
    HttpSession::shared().send(*request_,
                               [self](HttpResponse response) { self->deliver(std::move(response)); });
  }
  return self;
}

void NetworkTask::deliver(HttpResponse response) {
  ResponseHandler handler;
  {
    std::lock_guard lock(mutex_);
    // Copied under the lock and called outside it, so a handler that calls completion again
    // doesn't block on mutex_.
    handler = completionHandler_;
  }
  if (handler) handler(shared_from_this(), std::move(response));
}

std::shared_ptr<NetworkTask> NetworkClient::request(const APIResource& resource) {
  return std::make_shared<NetworkTask>(resource);
}

}  // namespace tarvik::network
