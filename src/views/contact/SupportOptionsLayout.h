#pragma once

#include "tarvik/platform/Geometry.h"
#include "views/common/TwoColumnGridLayout.h"

namespace tarvik::views {

// The contact options grid: tiles 161 points high in two columns, rows 177 points apart, a lone last tile
// centred. The tile width is fixed when the layout is built, from the whole screen side that is across in
// the orientation given; the owner builds a new layout for every option list.
class SupportOptionsLayout : public TwoColumnGridLayout {
 public:
  static constexpr double kItemHeight = 161;

  SupportOptionsLayout(int totalItemsCount, bool isPortrait);

  // The collection's width by one row of 177 points for every two tiles.
  [[nodiscard]] platform::Size collectionViewContentSize() const override;
};

}  // namespace tarvik::views
