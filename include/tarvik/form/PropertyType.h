#pragma once

#include <optional>
#include <string_view>

namespace tarvik::form {

// The kind of a form field. The raw texts are the configuration's own words: "oneOf" is also the key
// that carries a field's options, and "boolean" is lower case.
enum class PropertyType { Email, Subject, Dropdown, TextDescription, Boolean, Attachment, Others };

[[nodiscard]] std::string_view rawValue(PropertyType type);
// The kind whose raw text is the whole text, case-sensitive; nothing for any other text.
[[nodiscard]] std::optional<PropertyType> propertyTypeFromRaw(std::string_view raw);

}  // namespace tarvik::form
