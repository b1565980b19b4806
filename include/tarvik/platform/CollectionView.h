#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tarvik/platform/CellRegistry.h"
#include "tarvik/platform/CollectionViewCell.h"
#include "tarvik/platform/CollectionViewLayout.h"
#include "tarvik/platform/IndexPath.h"
#include "tarvik/platform/ScrollView.h"

namespace tarvik::platform {

class CollectionView;

enum class CollectionScrollPosition {
  none,
  centeredHorizontally,
  centeredVertically,
  left,
  right,
  top,
  bottom
};

class CollectionViewDataSource {
 public:
  virtual ~CollectionViewDataSource() = default;
  virtual int numberOfSectionsInCollectionView(CollectionView& /*collectionView*/) { return 1; }
  virtual int numberOfItemsInSection(CollectionView& collectionView, int section) = 0;
  virtual std::shared_ptr<CollectionViewCell> cellForItemAt(CollectionView& collectionView,
                                                            IndexPath indexPath) = 0;
};

// Selection, plus the answers a flow layout asks for (nothing: the layout's own setting).
class CollectionViewDelegate : public ScrollViewDelegate {
 public:
  virtual void didSelectItemAt(CollectionView& /*collectionView*/, IndexPath /*indexPath*/) {}
  virtual std::optional<Size> sizeForItemAt(CollectionView& /*collectionView*/, IndexPath /*indexPath*/) {
    return std::nullopt;
  }
  virtual std::optional<EdgeInsets> insetForSectionAt(CollectionView& /*collectionView*/, int /*section*/) {
    return std::nullopt;
  }
  virtual std::optional<double> minimumInteritemSpacingForSectionAt(CollectionView& /*collectionView*/,
                                                                    int /*section*/) {
    return std::nullopt;
  }
  virtual std::optional<double> minimumLineSpacingForSectionAt(CollectionView& /*collectionView*/,
                                                               int /*section*/) {
    return std::nullopt;
  }
};

// A grid of items placed by a layout object. It builds a cell for every item when it is first laid out
// and at every reload, reading the counts afresh before each cell; each layout pass prepares the layout
// and places the cells by its attributes. Installing another layout re-places the items without asking
// the data source again. Selection in code does not tell the delegate; a person's tap (drivers'
// selectItem()) does.
class CollectionView : public ScrollView {
 public:
  using ScrollView::ScrollView;
  // A collection with that layout installed (a flow layout when none is given).
  [[nodiscard]] static std::shared_ptr<CollectionView> make(
      Rect frame, std::shared_ptr<CollectionViewLayout> layout = nullptr);

  void setDataSource(const std::shared_ptr<CollectionViewDataSource>& dataSource);
  void setDelegate(const std::shared_ptr<CollectionViewDelegate>& delegate);
  [[nodiscard]] std::shared_ptr<CollectionViewDataSource> dataSource() const { return dataSource_.lock(); }
  [[nodiscard]] std::shared_ptr<CollectionViewDelegate> delegate() const { return delegate_.lock(); }
  [[nodiscard]] std::shared_ptr<ScrollViewDelegate> scrollViewDelegate() const override {
    return delegate_.lock();
  }

  [[nodiscard]] const std::shared_ptr<CollectionViewLayout>& collectionViewLayout() const { return layout_; }
  // Installs the layout (the previous one is let go) and places the items by it at the next layout pass.
  void setCollectionViewLayout(std::shared_ptr<CollectionViewLayout> layout, bool animated);

  void registerNib(const std::string& nibName, const std::string& reuseIdentifier);
  void registerClass(const std::string& reuseIdentifier,
                     std::function<std::shared_ptr<CollectionViewCell>()> factory);
  // Throws std::logic_error for an identifier nothing was registered for.
  std::shared_ptr<CollectionViewCell> dequeueReusableCell(const std::string& identifier, IndexPath indexPath);
  template <class T>
  std::shared_ptr<T> dequeueReusableCell(const std::string& identifier, IndexPath indexPath) {
    return std::dynamic_pointer_cast<T>(dequeueReusableCell(identifier, indexPath));
  }

  void reloadData();
  [[nodiscard]] int reloadCount() const { return reloadCount_; }

  [[nodiscard]] int numberOfSections() const { return static_cast<int>(itemCounts_.size()); }
  [[nodiscard]] int numberOfItems(int section) const;
  [[nodiscard]] std::shared_ptr<CollectionViewCell> cellForItem(IndexPath indexPath) const;
  [[nodiscard]] std::optional<IndexPath> indexPathForCell(const CollectionViewCell& cell) const;

  // Selects in code, scrolling the item to `position` (recorded: lastSelectionScroll()).
  void selectItem(std::optional<IndexPath> indexPath, bool animated,
                  CollectionScrollPosition position = CollectionScrollPosition::none);
  [[nodiscard]] CollectionScrollPosition lastSelectionScroll() const { return lastSelectionScroll_; }
  [[nodiscard]] std::vector<IndexPath> indexPathsForSelectedItems() const;

  void layoutSubviews() override;
  [[nodiscard]] std::string kindName() const override { return "CollectionView"; }

 private:
  void rebuild();
  void place();

  std::shared_ptr<CollectionViewLayout> layout_;
  std::weak_ptr<CollectionViewDataSource> dataSource_;
  std::weak_ptr<CollectionViewDelegate> delegate_;
  CellRegistry<CollectionViewCell> cells_;
  std::vector<int> itemCounts_;
  std::map<IndexPath, std::shared_ptr<CollectionViewCell>> visible_;
  std::set<IndexPath> selected_;
  bool loaded_ = false;
  bool building_ = false;
  bool reloadAgain_ = false;
  int reloadCount_ = 0;
  CollectionScrollPosition lastSelectionScroll_ = CollectionScrollPosition::none;
};

}  // namespace tarvik::platform
