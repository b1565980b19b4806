/*
 * Maps each PropertyType to its raw configuration text and back, both ways through one table, by
 * linear search.
 */
#include "tarvik/form/PropertyType.h"

#include <array>
#include <utility>

namespace tarvik::form {
namespace {

constexpr std::array<std::pair<PropertyType, std::string_view>, 7> kRawTexts{{
    {PropertyType::Email, "Email"},
    {PropertyType::Subject, "Subject"},
    {PropertyType::Dropdown, "oneOf"},
    {PropertyType::TextDescription, "Description"},
    {PropertyType::Boolean, "boolean"},
    {PropertyType::Attachment, "Attachment"},
    {PropertyType::Others, "Others"},
}};

}  // namespace

std::string_view rawValue(PropertyType type) {
  for (const auto& [candidate, raw] : kRawTexts) {
    if (candidate == type) return raw;
  }
  // A type missing from the table reads as empty text.
  return {};
}

std::optional<PropertyType> propertyTypeFromRaw(std::string_view raw) {
  for (const auto& [type, text] : kRawTexts) {
    // The match is exact and case-sensitive: "email" gives nothing.
    if (text == raw) return type;
  }
  return std::nullopt;
}

}  // namespace tarvik::form
