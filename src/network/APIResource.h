#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "network/Json.h"
#include "network/NetworkClientMethod.h"
#include "network/URLRepository.h"
#include "tarvik/TarvikSettings.h"

namespace tarvik::network {

// One HTTP request before it is sent: URL builder, method, headers and parameters.
struct APIResource {
  using Headers = std::map<std::string, std::string>;
  // File bytes of a multipart request, sent unchanged.
  using Files = std::map<std::string, std::shared_ptr<const std::string>>;

  // The JSON body of every method but GET; the query string of a GET.
  Json params = Json::object();
  // A JSON body already written as text, sent in place of `params` when set. Shared, not copied: a
  // ticket's body can be megabytes.
  std::shared_ptr<const std::string> jsonText;
  Files imageParams;
  Files videoParams;
  std::shared_ptr<URLRepository> url;
  NetworkClientMethod method = NetworkClientMethod::Get;
  std::optional<std::string> multipartType = "POST";
  // The complete header set of the request.
  Headers headers{{"Content-Type", "application/json"}, {"Accept-Type", "application/json"}};
  // Seconds the exchange may go with nothing moving either way (the setting's value when the resource is
  // made); the whole exchange is capped by the time-limit setting.
  double timeoutInterval = TarvikSettings::requestIdleTimeout();

  // On a key clash the argument wins; nothing is ever removed.
  void addParam(const std::string& key, Json value);
  void addParams(const Json& params);
  // The same, moving the values over (a ticket's body can be megabytes).
  void addParams(Json&& params);
  void addImageParams(const Files& files);
  void addVideoParams(const Files& files);
  void addHeader(const std::string& key, std::string value);
  void addHeaders(const Headers& headers);
};

}  // namespace tarvik::network
