#pragma once

#include <map>
#include <optional>
#include <vector>

#include "tarvik/platform/FlowLayout.h"

namespace tarvik::views {

// Two columns of equal items, a lone last item centred, rows 2 × `padding` apart. The persona picker and
// the contact options grid place their items by this one formula; they differ in item height, in how
// the item width follows from the screen, and in their content size.
class TwoColumnGridLayout : public platform::FlowLayout {
 public:
  double itemSpacing = 10;
  double itemWidth;
  double itemHeight;
  double padding = 8;
  std::map<int, platform::LayoutAttributes> layoutInfo;
  int totalItemsCount = 0;

  // The frame of the item at `indexPath` (its section is ignored) in the collection's coordinates; the
  // device's current orientation picks the column rule. The zero rectangle while not installed.
  [[nodiscard]] platform::Rect frameForItemAtIndexPath(platform::IndexPath indexPath) const;

  void prepare() override;
  [[nodiscard]] std::optional<platform::LayoutAttributes> layoutAttributesForItem(
      platform::IndexPath indexPath) const override;
  [[nodiscard]] std::vector<platform::LayoutAttributes> layoutAttributesForElements(
      platform::Rect rect) const override;

 protected:
  // `screenDimension` is the screen length that sets the item width, already inset as the subclass wants.
  TwoColumnGridLayout(double initialItemWidth, double itemHeight, int totalItemsCount,
                      double screenDimension);
};

}  // namespace tarvik::views
