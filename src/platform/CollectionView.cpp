/*
 * Builds cells from a data source, keeps the visible ones keyed by index path, and positions them
 * with a layout object, which is a FlowLayout when none is given. reloadData and the first layout
 * pass run rebuild, which recycles every shown cell and asks the source again; later layout passes
 * only place the existing cells. Selection is a set of index paths that is reapplied to cells as
 * they are built. The view must already be owned by a shared_ptr when a layout is set, as make
 * ensures.
 */
#include "tarvik/platform/CollectionView.h"

#include "tarvik/platform/FlowLayout.h"

namespace tarvik::platform {

std::shared_ptr<CollectionView> CollectionView::make(Rect frame,
                                                     std::shared_ptr<CollectionViewLayout> layout) {
  auto collection = std::make_shared<CollectionView>(frame);
  collection->setCollectionViewLayout(layout ? std::move(layout) : std::make_shared<FlowLayout>(), false);
  return collection;
}

void CollectionView::setDataSource(const std::shared_ptr<CollectionViewDataSource>& dataSource) {
  dataSource_ = dataSource;
  // Clearing loaded_ makes the next layout pass rebuild from the new source.
  loaded_ = false;
  setNeedsLayout();
}

void CollectionView::setDelegate(const std::shared_ptr<CollectionViewDelegate>& delegate) {
  delegate_ = delegate;
  setNeedsLayout();
}

void CollectionView::setCollectionViewLayout(std::shared_ptr<CollectionViewLayout> layout,
                                             bool /*animated*/) {
  if (!layout) return;
  // The old layout loses its link to this view; setting the same layout again keeps that link.
  if (layout_ && layout_ != layout) layout_->collectionView_.reset();
  layout_ = std::move(layout);
  layout_->collectionView_ = std::static_pointer_cast<CollectionView>(shared_from_this());
  setNeedsLayout();
}

void CollectionView::registerNib(const std::string& nibName, const std::string& reuseIdentifier) {
  cells_.registerNib(nibName, reuseIdentifier);
}

void CollectionView::registerClass(const std::string& reuseIdentifier,
                                   std::function<std::shared_ptr<CollectionViewCell>()> factory) {
  cells_.registerClass(reuseIdentifier, std::move(factory));
}

std::shared_ptr<CollectionViewCell> CollectionView::dequeueReusableCell(const std::string& identifier,
                                                                        IndexPath /*indexPath*/) {
  return cells_.dequeue(identifier);
}

void CollectionView::reloadData() {
  ++reloadCount_;
  rebuild();
}

void CollectionView::rebuild() {
  // A reload requested while building, for example from inside cellForItemAt, only flags another
  // pass of the loop below instead of nesting a second build.
  if (building_) {
    reloadAgain_ = true;
    return;
  }
  // Keeps this view alive while data source callbacks run.
  auto keep = shared_from_this();
  building_ = true;
  do {
    reloadAgain_ = false;
    loaded_ = true;
    for (auto& [indexPath, cell] : visible_) {
      cell->removeFromSuperview();
      cells_.keepForReuse(std::move(cell));
    }
    visible_.clear();
    itemCounts_.clear();
    auto source = dataSource_.lock();
    // With no data source, the view ends empty, with no sections.
    if (!source) break;
    // Counts are read again before every section and item: building a cell may change the model.
    for (int section = 0; section < source->numberOfSectionsInCollectionView(*this); ++section) {
      itemCounts_.push_back(0);
      for (int item = 0; item < source->numberOfItemsInSection(*this, section); ++item) {
        // The count grows as items are asked for, so it ends at the last item reached plus one,
        // even if the source's count changes mid-build.
        itemCounts_.back() = item + 1;
        const IndexPath indexPath{section, item};
        auto cell = source->cellForItemAt(*this, indexPath);
        // A null cell is skipped but still counted, so cellForItem gives null for that item.
        if (!cell) continue;
        if (selected_.count(indexPath) > 0) cell->setSelected(true);
        visible_[indexPath] = cell;
        addSubview(cell);
      }
    }
  } while (reloadAgain_);
  building_ = false;
  place();
}

void CollectionView::place() {
  if (!layout_) return;
  layout_->prepare();
  contentSize = layout_->collectionViewContentSize();
  for (const auto& [indexPath, cell] : visible_) {
    if (auto attributes = layout_->layoutAttributesForItem(indexPath)) cell->setFrame(attributes->frame);
  }
}

int CollectionView::numberOfItems(int section) const {
  // Any out-of-range section, including a negative one, reports zero items.
  if (section < 0 || section >= numberOfSections()) return 0;
  return itemCounts_[static_cast<std::size_t>(section)];
}

std::shared_ptr<CollectionViewCell> CollectionView::cellForItem(IndexPath indexPath) const {
  auto it = visible_.find(indexPath);
  return it == visible_.end() ? nullptr : it->second;
}

std::optional<IndexPath> CollectionView::indexPathForCell(const CollectionViewCell& cell) const {
  for (const auto& [indexPath, shown] : visible_) {
    if (shown.get() == &cell) return indexPath;
  }
  return std::nullopt;
}

void CollectionView::selectItem(std::optional<IndexPath> indexPath, bool /*animated*/,
                                CollectionScrollPosition position) {
  lastSelectionScroll_ = position;
  for (const auto& old : selected_) {
    if (auto cell = cellForItem(old)) cell->setSelected(false);
  }
  selected_.clear();
  if (!indexPath) return;
  selected_.insert(*indexPath);
  if (auto cell = cellForItem(*indexPath)) cell->setSelected(true);
}

std::vector<IndexPath> CollectionView::indexPathsForSelectedItems() const {
  return {selected_.begin(), selected_.end()};
}

void CollectionView::layoutSubviews() {
  // The first layout pass after a data source change builds the cells; later passes only
  // reposition them.
  if (!loaded_) {
    rebuild();
  } else {
    place();
  }
}

}  // namespace tarvik::platform
