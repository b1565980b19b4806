#pragma once

namespace tarvik::views {

// The review screen (scene "ReviewViewController" of the storyboard "main") and its solution row nib.
void registerReviewViews();

}  // namespace tarvik::views
