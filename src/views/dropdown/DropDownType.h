#pragma once

namespace tarvik::views {

// What the dropdown overlay lists: the ticket forms, or one level of a dropdown field's option tree.
enum class DropDownType { Category, DropDownProperty };

}  // namespace tarvik::views
