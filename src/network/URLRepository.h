#pragma once

#include <map>
#include <string>

#include "network/URLBuilderConfiguration.h"

namespace tarvik::network {

// Builds the URL of one call: base URL, API version, the call's path and its query strings. One builder
// per call; shared by reference between the call's request description and whoever adds query strings.
class URLRepository {
 public:
  // Base URL from the setting in force, API version "v1", relative path `endPoint`.
  explicit URLRepository(std::string endPoint);

  // base + "/" + version + "/" + path (base + path when there is no version), then the query strings,
  // every key and value percent-encoded. Empty when the path or the base URL is missing.
  [[nodiscard]] std::string url() const;

  URLBuilderConfiguration configuration;
  std::map<std::string, std::string> queryStrings;
  std::string initialQueryStringDelimeter = "?";
  std::string queryStringDelimeter = "&";

 private:
  void defaultConfiguration();
};

}  // namespace tarvik::network
