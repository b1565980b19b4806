#pragma once

#include "views/common/TwoColumnGridLayout.h"

namespace tarvik::views {

// The persona picker's grid: buttons 32 points high in two columns, 48 points from row to row. The item
// width is fixed when the layout is built, from the screen inset by 16 points on each side (its width
// in portrait, its height otherwise); the content never reaches past the collection's bounds.
class CustomUserLayout : public TwoColumnGridLayout {
 public:
  static constexpr double kItemHeight = 32;
  static constexpr double kScreenInset = 16;

  // `isPortrait`: whether the screen is upright now (the picker passes isScreenPortrait()).
  CustomUserLayout(int totalItemsCount, bool isPortrait);

  // The collection's bounds size; nothing while the layout is not installed.
  [[nodiscard]] platform::Size collectionViewContentSize() const override;
};

}  // namespace tarvik::views
