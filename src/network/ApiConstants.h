#pragma once

#include <string>

namespace tarvik::network {

// Where the service lives. The base URL in force is the host's setting (`TarvikSettings`), production by
// default; the environment mode never selects a server.
struct ApiConstants {
  ApiConstants() = delete;

  [[nodiscard]] static std::string productionBaseUrl();
  static inline const std::string defaultVersion = "v1";
};

}  // namespace tarvik::network
