#pragma once

namespace tarvik::views {

// The contact options overlay and its tile nibs.
void registerContactViews();

}  // namespace tarvik::views
