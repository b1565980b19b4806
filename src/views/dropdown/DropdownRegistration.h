#pragma once

namespace tarvik::views {

// Registers the dropdown overlay's nibs with the platform.
void registerDropdownViews();

}  // namespace tarvik::views
