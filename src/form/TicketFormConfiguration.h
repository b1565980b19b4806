#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tarvik/form/Form.h"

namespace tarvik::form {

// The service's ticket-form configuration: its forms and the instruction text shown above them.
struct TicketFormConfiguration {
  // Reads the whole document: every rule of "conditionalFieldRules" first, then each form of "forms" with
  // the rules of its id, shared among the forms of that id (a rule without a form id belongs to none).
  // Nothing when the root is no JSON object; a missing or mistyped member gives no forms or no instructions,
  // and a list with any element that is no object counts as missing.
  [[nodiscard]] static std::optional<TicketFormConfiguration> fromJson(
      const nlohmann::json& configurationJson);

  std::vector<Form> forms;
  std::optional<std::string> instructions;
};

}  // namespace tarvik::form
