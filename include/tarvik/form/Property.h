#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tarvik/form/Attachment.h"
#include "tarvik/form/DropdownItem.h"
#include "tarvik/form/PropertyType.h"

namespace tarvik::form {

// One field of a ticket form, with the user's answer.
struct Property {
  // Reads one field object of a form's "properties"; never fails. The kind is the first of: the title
  // naming a kind, the type naming a kind, a "textarea" widget (TextDescription), Others; a "oneOf" array
  // makes it a Dropdown whose options are the array's objects.
  [[nodiscard]] static Property fromPropertyJson(const nlohmann::json& propertyJson, std::string propertyName,
                                                 std::optional<std::string> formId);

  // Every member equal.
  [[nodiscard]] bool operator==(const Property& other) const;

  // The field's key in its form's "properties": the identity by which fields are matched.
  std::optional<std::string> name;
  std::optional<std::string> title;
  std::optional<std::string> description;
  std::optional<std::string> type;
  std::optional<PropertyType> propertyType;
  std::optional<std::string> formId;
  DropdownItemList dropDownItems;
  bool isSelected = false;
  std::optional<std::string> value;
  bool booleanValue = false;
  std::vector<Attachment> attachments;
  // What joins the levels of the option paths: "::" when some option title holds it, else ">".
  std::string delimeter = ">";
};

}  // namespace tarvik::form
