#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tarvik/form/Form.h"

namespace tarvik {

// One user type of the host app: the credentials under which the library talks to the support service,
// and what the flow fills in for it (forms, instructions, whether it is the chosen one).
class Persona {
 public:
  Persona() = default;
  Persona(std::int64_t orgId, std::string apiKey, std::string connectorId,
          std::optional<std::string> buttonText = std::nullopt)
      : orgId(orgId),
        apiKey(std::move(apiKey)),
        connectorId(std::move(connectorId)),
        buttonText(std::move(buttonText)) {}

  // -1 means unset.
  std::int64_t orgId = -1;
  std::string apiKey;
  std::string connectorId;
  std::optional<std::string> buttonText;

  // Written by the flow.
  std::vector<form::Form> forms;
  std::optional<std::string> instructions;
  bool isSelected = false;

  // Has an organisation id other than -1, and non-empty key and connector id (blanks count as text).
  [[nodiscard]] bool isValid() const { return orgId != -1 && !apiKey.empty() && !connectorId.empty(); }
};

}  // namespace tarvik
