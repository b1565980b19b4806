/*
 * Invalidating a layout only marks its collection view, if still linked, as needing layout.
 */
#include "tarvik/platform/CollectionViewLayout.h"

#include "tarvik/platform/CollectionView.h"

namespace tarvik::platform {

void CollectionViewLayout::invalidateLayout() {
  if (auto collection = collectionView()) collection->setNeedsLayout();
}

}  // namespace tarvik::platform
