/*
 * Registers the review screen's storyboard scene and the solution row's nib under their class
 * names, so the storyboard and the table's registerNib can create them by those names.
 */
#include "views/review/ReviewRegistration.h"

#include "sdk/ObjectExtensions.h"
#include "tarvik/platform/Storyboard.h"
#include "views/review/ReviewViewController.h"
#include "views/review/SolutionsCell.h"

namespace tarvik::views {

void registerReviewViews() {
  platform::Storyboard::registerScene("main", className<ReviewViewController>(),
                                      ReviewViewController::instantiateFromStoryboard);
  platform::Nib::registerNib(className<SolutionsCell>(), [] { return SolutionsCell::instantiateFromNib(); });
}

}  // namespace tarvik::views
