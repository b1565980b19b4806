#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "tarvik/platform/Geometry.h"
#include "tarvik/platform/IndexPath.h"

namespace tarvik::platform {

class CollectionView;

// Where one item sits.
struct LayoutAttributes {
  IndexPath indexPath;
  Rect frame;
  friend bool operator==(const LayoutAttributes&, const LayoutAttributes&) = default;
};

// Places a collection's items. The collection calls prepare() before each layout pass (after it was
// installed, after a reload, after invalidateLayout()), then asks for the content size and the
// attributes of each item. A layout belongs to one collection at a time.
class CollectionViewLayout {
 public:
  virtual ~CollectionViewLayout() = default;

  virtual void prepare() {}
  [[nodiscard]] virtual Size collectionViewContentSize() const { return {}; }
  [[nodiscard]] virtual std::optional<LayoutAttributes> layoutAttributesForItem(
      IndexPath indexPath) const = 0;
  [[nodiscard]] virtual std::vector<LayoutAttributes> layoutAttributesForElements(Rect rect) const = 0;
  // Asks for a new preparation at the next layout pass.
  virtual void invalidateLayout();

  // The collection the layout is installed on; nothing while it is not installed.
  [[nodiscard]] std::shared_ptr<CollectionView> collectionView() const { return collectionView_.lock(); }

 private:
  friend class CollectionView;
  std::weak_ptr<CollectionView> collectionView_;
};

}  // namespace tarvik::platform
