#pragma once

#include <optional>
#include <string>

#include "tarvik/form/Property.h"
#include "tarvik/form/PropertyType.h"

namespace tarvik::viewmodel {

// Keys (field names, option consts) match only when both are present and equal: a record without a key
// is never the one a lookup is after.
[[nodiscard]] inline bool sameKey(const std::optional<std::string>& lhs,
                                  const std::optional<std::string>& rhs) {
  return lhs && rhs && *lhs == *rhs;
}

[[nodiscard]] inline bool isKind(const form::Property& field, form::PropertyType kind) {
  return field.propertyType == kind;
}

}  // namespace tarvik::viewmodel
