/*
 * Builds the persona grid's layout. The two-column base gets its usable width from the screen side
 * in use, less the insets, and the content size is capped at the collection view's bounds.
 */
#include "views/cells/CustomUserLayout.h"

#include "tarvik/platform/CollectionView.h"
#include "tarvik/platform/Device.h"

namespace tarvik::views {
namespace {

constexpr double kInitialItemWidth = 150;

// Example: a portrait screen 375 wide gives 375 - 2 × 16 = 343; in landscape the screen's height
// is used instead.
double insetScreenDimension(bool isPortrait) {
  const auto& screen = platform::Screen::main().bounds;
  const double side = isPortrait ? screen.width() : screen.height();
  return side - 2 * CustomUserLayout::kScreenInset;
}

}  // namespace

CustomUserLayout::CustomUserLayout(int totalItemsCount, bool isPortrait)
    : TwoColumnGridLayout(kInitialItemWidth, kItemHeight, totalItemsCount, insetScreenDimension(isPortrait)) {
}

platform::Size CustomUserLayout::collectionViewContentSize() const {
  const auto collection = collectionView();
  return collection ? collection->bounds().size : platform::Size{};
}

}  // namespace tarvik::views
