/*
 * Sizes the contact options grid on the shared two-column grid layout: the constructor fixes the
 * tile width from the screen side that lies across the given orientation, and the content size
 * grows by one row for every two tiles.
 */
#include "views/contact/SupportOptionsLayout.h"

#include <cmath>

#include "tarvik/platform/CollectionView.h"
#include "tarvik/platform/Device.h"

namespace tarvik::views {
namespace {

constexpr double kInitialItemWidth = 166;

double screenSideAcross(bool isPortrait) {
  const auto& bounds = platform::Screen::main().bounds;
  return isPortrait ? bounds.width() : bounds.height();
}

}  // namespace

SupportOptionsLayout::SupportOptionsLayout(int totalItemsCount, bool isPortrait)
    : TwoColumnGridLayout(kInitialItemWidth, kItemHeight, totalItemsCount, screenSideAcross(isPortrait)) {}

platform::Size SupportOptionsLayout::collectionViewContentSize() const {
  const auto collection = collectionView();
  const double width = collection ? collection->bounds().width() : 0;
  // Rows round up, so 5 tiles give ceil(2.5) = 3 rows.
  const double rows = std::ceil(static_cast<double>(totalItemsCount) / 2);
  return {width, rows * (itemHeight + 2 * padding)};
}

}  // namespace tarvik::views
