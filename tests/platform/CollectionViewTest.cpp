/*
 * Tests CollectionView with two layouts: a two-column layout written here and FlowLayout. The
 * cases cover how cells are placed, swapping the layout, invalidating it, FlowLayout reading sizes
 * and insets from the delegate, and selection by tap or by code. Grid is both data source and
 * delegate. It builds each cell by dequeuing the registered "Tile" class and counts how often it
 * is asked. TwoColumns fills its cache in prepare and answers every attribute query from that
 * cache. The collection's layoutIfNeeded drives prepare and cell building.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "tarvik/platform/CollectionView.h"
#include "tarvik/platform/FlowLayout.h"
#include "tarvik/drivers/Drivers.h"

namespace tarvik::platform {
namespace {

// Cell registered as "Tile"; it counts each setSelected call and then passes it on to the base
// cell.
struct Tile : CollectionViewCell {
  int selectionWrites = 0;
  void setSelected(bool selected, bool animated) override {
    ++selectionWrites;
    CollectionViewCell::setSelected(selected, animated);
  }
};

// Two columns of 100 x 40 items, rows 50 apart; counts its preparations.
struct TwoColumns : CollectionViewLayout {
  // Number of prepare calls, used to check that the collection prepares the layout again after
  // invalidation.
  int prepared = 0;
  std::map<int, LayoutAttributes> cache;
  void prepare() override {
    ++prepared;
    auto collection = collectionView();
    // When the layout is not installed in a collection, the loop builds nothing and the cache
    // stays as it was.
    for (int item = 0; collection && item < collection->numberOfItems(0); ++item) {
      // Item n goes in column n % 2 and row n / 2. Item 2 gives x 0 and y 50, so Rect(0, 50, 100,
      // 40); item 1 gives x 110 and y 0.
      cache[item] = {IndexPath::forItem(item, 0), Rect(item % 2 * 110.0, item / 2 * 50.0, 100, 40)};
    }
  }
  // Content size is the collection's own bounds, 220 x 300 in the fixture.
  Size collectionViewContentSize() const override { return collectionView()->bounds().size; }
  std::optional<LayoutAttributes> layoutAttributesForItem(IndexPath indexPath) const override {
    auto it = cache.find(indexPath.item());
    if (it == cache.end()) return std::nullopt;
    return it->second;
  }
  // Ignores the rect and returns every cached item, in item order.
  std::vector<LayoutAttributes> layoutAttributesForElements(Rect) const override {
    std::vector<LayoutAttributes> all;
    for (const auto& [item, attributes] : cache) all.push_back(attributes);
    return all;
  }
};

struct Grid : CollectionViewDataSource, CollectionViewDelegate {
  // Item count, given for every section whatever its index.
  int items = 3;
  // Counts cellForItemAt calls, so a test can tell whether the data source was asked again.
  int built = 0;
  std::vector<IndexPath> tapped;
  // When this is unset, the delegate returns nullopt and FlowLayout falls back to its own
  // itemSize, as the layout-swap test shows.
  std::optional<Size> itemSize;
  std::optional<EdgeInsets> inset;
  std::function<void(CollectionViewCell&, IndexPath)> configure;

  int numberOfItemsInSection(CollectionView&, int) override { return items; }
  std::shared_ptr<CollectionViewCell> cellForItemAt(CollectionView& collection,
                                                    IndexPath indexPath) override {
    ++built;
    auto cell = collection.dequeueReusableCell("Tile", indexPath);
    if (configure) configure(*cell, indexPath);
    return cell;
  }
  void didSelectItemAt(CollectionView&, IndexPath indexPath) override { tapped.push_back(indexPath); }
  std::optional<Size> sizeForItemAt(CollectionView&, IndexPath) override { return itemSize; }
  std::optional<EdgeInsets> insetForSectionAt(CollectionView&, int) override { return inset; }
};

class CollectionViewTest : public ::testing::Test {
 protected:
  // Registers the cell class before any layout pass needs a cell. The collection gets the same
  // Grid as both its data source and its delegate.
  void SetUp() override {
    collection->registerClass("Tile", [] { return std::make_shared<Tile>(); });
    collection->setDataSource(grid);
    collection->setDelegate(grid);
  }
  std::shared_ptr<TwoColumns> layout = std::make_shared<TwoColumns>();
  // The width of 220 fits both columns: 100 + 10 + 100 = 210.
  std::shared_ptr<CollectionView> collection = CollectionView::make(Rect(0, 0, 220, 300), layout);
  std::shared_ptr<Grid> grid = std::make_shared<Grid>();
};

TEST_F(CollectionViewTest, ItemsArePlacedByTheInstalledLayout) {
  EXPECT_EQ(layout->collectionView(), collection);
  collection->layoutIfNeeded();
  EXPECT_EQ(layout->prepared, 1);
  // The braces give section 0 and item 2, the same place as IndexPath::forItem(2, 0).
  EXPECT_EQ(collection->cellForItem({0, 2})->frame(), Rect(0, 50, 100, 40));
  EXPECT_EQ(collection->contentSize, (Size{220, 300}));
}

TEST_F(CollectionViewTest, ANewLayoutReplacesItemsWithoutAskingTheDataSourceAgain) {
  collection->layoutIfNeeded();
  auto flow = std::make_shared<FlowLayout>();
  flow->itemSize = {60, 30};
  flow->minimumInteritemSpacing = 0;
  collection->setCollectionViewLayout(flow, false);
  collection->layoutIfNeeded();
  // Still 3: the new layout moves the cells already built and does not ask the data source again.
  EXPECT_EQ(grid->built, 3);
  // The layout that was replaced is no longer tied to the collection.
  EXPECT_EQ(layout->collectionView(), nullptr);
  // With 60-wide items and no spacing between them, item 1 starts at x 60 in the first row.
  EXPECT_EQ(collection->cellForItem({0, 1})->frame(), Rect(60, 0, 60, 30));
}

TEST_F(CollectionViewTest, InvalidatingTheLayoutPreparesItAgainAtTheNextPass) {
  collection->layoutIfNeeded();
  layout->invalidateLayout();
  collection->layoutIfNeeded();
  EXPECT_EQ(layout->prepared, 2);
}

// Horizontal flow with 40 x 300 items puts one item per column. The 10-point left inset puts item
// 0 at x 10 and item 2 at x 10 + 2 × 40 = 90. The content width is 10 + 3 × 40 + 10 = 140.
TEST_F(CollectionViewTest, FlowLayoutTakesItemSizesAndInsetsFromTheDelegate) {
  auto flow = std::make_shared<FlowLayout>();
  flow->scrollDirection = ScrollDirection::horizontal;
  flow->minimumInteritemSpacing = 0;
  flow->minimumLineSpacing = 0;
  collection->setCollectionViewLayout(flow, false);
  grid->itemSize = Size{40, 300};  // one item per column, side by side
  grid->inset = EdgeInsets{0, 10, 0, 10};
  collection->layoutIfNeeded();
  EXPECT_EQ(collection->cellForItem({0, 0})->frame(), Rect(10, 0, 40, 300));
  EXPECT_EQ(collection->cellForItem({0, 2})->frame(), Rect(90, 0, 40, 300));
  EXPECT_EQ(collection->contentSize.width, 140);
}

TEST_F(CollectionViewTest, ATapSelectsTheItemAndTellsTheDelegateButCodeSelectionDoesNot) {
  // A selection made in code does not call didSelectItemAt.
  collection->selectItem(IndexPath::forItem(0, 0), false);
  EXPECT_TRUE(grid->tapped.empty());
  // The driver's tap returns true for an item that exists. It reaches the delegate and moves the
  // selection from item 0 to item 2; the tap on item 5 returns false, since only 3 items exist.
  ASSERT_TRUE(drivers::selectItem(*collection, IndexPath::forItem(2, 0)));
  EXPECT_EQ(grid->tapped, (std::vector<IndexPath>{IndexPath::forItem(2, 0)}));
  EXPECT_TRUE(collection->cellForItem({0, 2})->isSelected());
  EXPECT_FALSE(collection->cellForItem({0, 0})->isSelected());
  EXPECT_FALSE(drivers::selectItem(*collection, IndexPath::forItem(5, 0)));
}

// A selection set in the data source's configure step survives the first pass and a reload. The
// reload builds all three cells again, so built reaches 6 and reloadCount reaches 1.
TEST_F(CollectionViewTest, ASelectionTheDataSourceGivesACellStands) {
  grid->configure = [](CollectionViewCell& cell, IndexPath indexPath) {
    cell.setSelected(indexPath.item() == 1);
  };
  collection->layoutIfNeeded();
  EXPECT_TRUE(collection->cellForItem({0, 1})->isSelected());
  collection->reloadData();
  EXPECT_TRUE(collection->cellForItem({0, 1})->isSelected());
  EXPECT_EQ(collection->reloadCount(), 1);
  EXPECT_EQ(grid->built, 6);
}

}  // namespace
}  // namespace tarvik::platform
