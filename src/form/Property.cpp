/*
 * Builds one form field from its JSON: plain text members are copied, a kind is chosen, and when
 * "oneOf" is an array its object elements become dropdown options. Those options are nested into a
 * tree through `getDropdownItems` only when some option title contains the field's delimiter.
 */
#include "tarvik/form/Property.h"

#include <algorithm>

#include "form/JsonValues.h"
#include "sdk/StringExtensions.h"

namespace tarvik::form {
namespace {

// Title wins over type, and both over the widget: title "Email" with type "string" gives Email,
// while an unknown title "Name" with widget "textarea" gives TextDescription.
PropertyType kindOf(const std::optional<std::string>& title, const std::optional<std::string>& type,
                    const nlohmann::json& propertyJson) {
  if (title) {
    if (const auto kind = propertyTypeFromRaw(*title)) return *kind;
  }
  if (type) {
    if (const auto kind = propertyTypeFromRaw(*type)) return *kind;
  }
  if (json::stringMember(propertyJson, "ui:widget") == "textarea") return PropertyType::TextDescription;
  return PropertyType::Others;
}

}  // namespace

Property Property::fromPropertyJson(const nlohmann::json& propertyJson, std::string propertyName,
                                    std::optional<std::string> formId) {
  Property property;
  property.name = std::move(propertyName);
  property.title = json::stringMember(propertyJson, "title");
  property.description = json::stringMember(propertyJson, "description");
  property.type = json::stringMember(propertyJson, "type");
  property.formId = std::move(formId);
  property.propertyType = kindOf(property.title, property.type, propertyJson);

  const auto* oneOf = json::member(propertyJson, "oneOf");
  if (oneOf == nullptr || !oneOf->is_array()) return property;
  // Any "oneOf" array, even an empty one, makes the field a dropdown whatever `kindOf` chose.
  property.propertyType = PropertyType::Dropdown;
  // An element that is no object is no option; the others still are.
  std::vector<DropdownItem> options;
  options.reserve(oneOf->size());
  for (const auto& element : *oneOf) {
    if (element.is_object()) options.push_back(DropdownItem::fromDropdownJson(element, property.formId));
  }

  const auto titleHolds = [&](std::string_view text) {
    return std::any_of(options.begin(), options.end(), [&](const DropdownItem& option) {
      return option.title && containsSubString(*option.title, text);
    });
  };
  // "::" is taken as soon as one title holds it; otherwise the delimiter keeps its initial value.
  if (titleHolds("::")) property.delimeter = "::";
  // With no title holding the delimiter, the options stay flat in configured order.
  if (titleHolds(property.delimeter)) {
    property.dropDownItems = DropdownItem::getDropdownItems(std::move(options), property.delimeter);
  } else {
    property.dropDownItems = std::move(options);
  }
  return property;
}

bool Property::operator==(const Property&) const = default;

}  // namespace tarvik::form
