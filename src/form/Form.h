#pragma once

#include <optional>
#include <string>

namespace tarvik::form {

// One ticket form of the service's ticket-form configuration (its fields come with the form reader).
struct Form {
  std::optional<std::string> id;
  std::optional<std::string> title;
  bool isSelected = false;
};

}  // namespace tarvik::form
