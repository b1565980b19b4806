#pragma once

#include <map>

#include "tarvik/platform/CollectionViewLayout.h"

namespace tarvik::platform {

enum class ScrollDirection { vertical, horizontal };

// Items in lines: left to right, wrapping onto the next row (vertical scrolling), or top to bottom,
// wrapping onto the next column (horizontal scrolling). Item size, section insets and spacings come from
// the collection's delegate when it answers, else from the layout's own settings.
class FlowLayout : public CollectionViewLayout {
 public:
  Size itemSize{50, 50};
  double minimumInteritemSpacing = 10;
  double minimumLineSpacing = 10;
  EdgeInsets sectionInset;
  ScrollDirection scrollDirection = ScrollDirection::vertical;

  void prepare() override;
  [[nodiscard]] Size collectionViewContentSize() const override { return contentSize_; }
  [[nodiscard]] std::optional<LayoutAttributes> layoutAttributesForItem(IndexPath indexPath) const override;
  [[nodiscard]] std::vector<LayoutAttributes> layoutAttributesForElements(Rect rect) const override;

 private:
  std::map<IndexPath, LayoutAttributes> attributes_;
  Size contentSize_;
};

}  // namespace tarvik::platform
