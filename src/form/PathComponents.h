#pragma once

#include <optional>
#include <string_view>
#include <vector>

// An option title such as "Devices :: Laptop :: Screen" is a path: the pieces between the delimiters, each
// trimmed of blanks and tabs, with empty pieces left out ("Devices::" names the path "Devices").
namespace tarvik::form {

// Replaces the content of `components` (a buffer the caller reuses) with the title's components.
void readPathComponents(std::string_view title, std::string_view delimiter,
                        std::vector<std::string_view>& components);
// The last component, or nothing when the title has none.
[[nodiscard]] std::optional<std::string_view> lastPathComponent(std::string_view title,
                                                                std::string_view delimiter);

}  // namespace tarvik::form
