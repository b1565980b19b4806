#pragma once

#include <cstdint>
#include <string>

#include "network/Json.h"

namespace tarvik::network {

// The platform's error object: a domain, a code and a user-information dictionary whose localised
// description is what a person reads.
struct ErrorObject {
  // The user-information key of the localised description.
  static inline const std::string localizedDescriptionKey = "NSLocalizedDescription";

  std::string domain;
  std::int64_t code = 0;
  Json userInfo = Json::object();

  // The user information's localised description when it is text; otherwise a generic text naming the
  // domain and the code, as the platform words it.
  [[nodiscard]] std::string localizedDescription() const;

  friend bool operator==(const ErrorObject&, const ErrorObject&) = default;
};

}  // namespace tarvik::network
