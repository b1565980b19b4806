#pragma once

#include <optional>
#include <string>

namespace tarvik::network {

// The three parts of a service URL: base URL, API version and the path below the version.
struct URLBuilderConfiguration {
  std::optional<std::string> baseURL;
  std::optional<std::string> apiVersion;
  std::optional<std::string> relativePath;

  friend bool operator==(const URLBuilderConfiguration&, const URLBuilderConfiguration&) = default;
};

}  // namespace tarvik::network
