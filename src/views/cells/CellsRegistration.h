#pragma once

namespace tarvik::views {

// Registers the ask form's cell nibs.
void registerCellViews();

}  // namespace tarvik::views
