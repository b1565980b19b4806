/*
 * Simulates a user drag on a scroll view: the content offset moves by the delta, and the delegate
 * gets begin, scroll and end calls, with no deceleration.
 */
#include "tarvik/platform/ScrollView.h"

namespace tarvik::platform {

bool ScrollView::drag(Point delta) {
  if (!isScrollEnabled || !userInteractionEnabled) return false;
  // The view stays alive through the delegate calls. The new offset is not limited to the content
  // size.
  auto keep = shared_from_this();
  auto listener = scrollViewDelegate();
  if (listener) listener->scrollViewWillBeginDragging(*this);
  contentOffset_ = Point{contentOffset_.x + delta.x, contentOffset_.y + delta.y};
  if (listener) listener->scrollViewDidScroll(*this);
  if (listener) listener->scrollViewDidEndDragging(*this, false);
  return true;
}

}  // namespace tarvik::platform
