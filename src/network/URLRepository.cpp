/*
 * Assembles one call's URL text from the stored configuration and the query map.
 */
#include "network/URLRepository.h"

#include "network/ApiConstants.h"
#include "network/PercentEncoding.h"

namespace tarvik::network {

URLRepository::URLRepository(std::string endPoint) {
  // Defaults are set before the path, so the constructor leaves all three parts set.
  defaultConfiguration();
  configuration.relativePath = std::move(endPoint);
}

void URLRepository::defaultConfiguration() {
  configuration.baseURL = ApiConstants::productionBaseUrl();
  configuration.apiVersion = ApiConstants::defaultVersion;
}

std::string URLRepository::url() const {
  if (!configuration.relativePath || !configuration.baseURL) return {};
  std::string text = *configuration.baseURL;
  if (configuration.apiVersion) text += "/" + *configuration.apiVersion + "/";
  text += *configuration.relativePath;
  if (queryStrings.empty()) return text;

  // A "?" already ending the text is not doubled; the pairs follow in the map's key order, so keys
  // a and b give "?a=…&b=…".
  if (!text.ends_with(initialQueryStringDelimeter)) text += initialQueryStringDelimeter;
  bool first = true;
  for (const auto& [key, value] : queryStrings) {
    if (!first) text += queryStringDelimeter;
    first = false;
    text += percentEncode(key) + "=" + percentEncode(value);
  }
  return text;
}

}  // namespace tarvik::network
