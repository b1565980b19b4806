/*
 * Places items in two columns by a fixed formula. The constructor derives the item width from the
 * screen length, and prepare() computes each item's frame once into layoutInfo, keyed by item
 * index. The two attribute queries only read that map. Frames therefore reflect the collection's
 * bounds, its scroll offset and the device orientation at the time prepare() runs.
 */
#include "views/common/TwoColumnGridLayout.h"

#include "tarvik/platform/CollectionView.h"
#include "tarvik/platform/Device.h"

namespace tarvik::views {

namespace {

bool deviceIsPortrait() {
  const auto orientation = platform::Device::current().orientation;
  return orientation == platform::DeviceOrientation::portrait ||
         orientation == platform::DeviceOrientation::portraitUpsideDown;
}

}  // namespace

TwoColumnGridLayout::TwoColumnGridLayout(double initialItemWidth, double itemHeight, int totalItemsCount,
                                         double screenDimension)
    : itemWidth(initialItemWidth), itemHeight(itemHeight), totalItemsCount(totalItemsCount) {
  // Two items, one spacing and two paddings share the length; for example (375 - (10 + 2 × 8)) / 2
  // = 174.5.
  itemWidth = (screenDimension - (itemSpacing + 2 * padding)) / 2;
}

platform::Rect TwoColumnGridLayout::frameForItemAtIndexPath(platform::IndexPath indexPath) const {
  const auto collection = collectionView();
  if (!collection) return {};
  // The visible part's left edge: the horizontal scroll offset.
  const double minX = collection->contentOffset().x;
  const double width = collection->bounds().width();
  // n counts from 1 and row = n / 2. Item 0 gives n 1 and row 0 (top left). Item 1 gives n 2 and
  // row 1, which is the right column at y 0. Item 2 gives n 3 and row 1, the left column at y =
  // itemHeight + 2 × padding.
  const int n = indexPath.item() + 1;
  const int row = n / 2;
  const bool portrait = deviceIsPortrait();
  double x = 0;
  double y = 0;
  if (n % 2 == 0) {
    // In portrait the item hugs the right edge, inset by padding; otherwise it sits just right of
    // the centre line.
    x = portrait ? width - padding - itemWidth : width / 2 + padding;
    y = (row - 1) * itemHeight + (row - 1) * padding * 2;
  } else if (n == totalItemsCount) {
    x = width / 2 - itemWidth / 2;
    y = row * itemHeight + row * padding * 2;
  } else {
    // In portrait the left item follows the horizontal scroll offset; otherwise it sits just left
    // of the centre line.
    x = portrait ? minX + padding : width / 2 - padding - itemWidth;
    y = row * itemHeight + row * padding * 2;
  }
  return {x, y, itemWidth, itemHeight};
}

void TwoColumnGridLayout::prepare() {
  for (int i = 0; i < totalItemsCount; ++i) {
    const auto indexPath = platform::IndexPath::forItem(i, 0);
    layoutInfo[i] = platform::LayoutAttributes{indexPath, frameForItemAtIndexPath(indexPath)};
  }
}

std::optional<platform::LayoutAttributes> TwoColumnGridLayout::layoutAttributesForItem(
    platform::IndexPath indexPath) const {
  const auto found = layoutInfo.find(indexPath.item());
  if (found == layoutInfo.end()) return std::nullopt;
  return found->second;
}

std::vector<platform::LayoutAttributes> TwoColumnGridLayout::layoutAttributesForElements(
    platform::Rect) const {
  std::vector<platform::LayoutAttributes> all;
  all.reserve(layoutInfo.size());
  for (const auto& [index, attributes] : layoutInfo) all.push_back(attributes);
  return all;
}

}  // namespace tarvik::views
