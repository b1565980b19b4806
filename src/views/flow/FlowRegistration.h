#pragma once

namespace tarvik::views {

// Registers the flow's scenes in the storyboard "main" and its nibs with the platform.
void registerFlowViews();

}  // namespace tarvik::views
