/*
 * Builds table rows by asking a weakly held data source for counts and cells, and a weakly held
 * delegate for headers and heights. Built cells are kept in visible_ by index path and laid out
 * top to bottom. Every reload goes through build, which turns a reload asked for during a build
 * into one more full rebuild and places rows when it ends. Reloads, scroll requests and update
 * blocks are recorded until clearHistory, and dropped cells go back to the pool that
 * dequeueReusableCell draws from.
 */
#include "tarvik/platform/TableView.h"

#include <algorithm>

namespace tarvik::platform {

void TableView::setDataSource(const std::shared_ptr<TableViewDataSource>& dataSource) {
  dataSource_ = dataSource;
  // With a new data source, the next layout builds everything again.
  loaded_ = false;
  setNeedsLayout();
}

void TableView::setDelegate(const std::shared_ptr<TableViewDelegate>& delegate) {
  delegate_ = delegate;
  setNeedsLayout();
}

void TableView::registerNib(const std::string& nibName, const std::string& reuseIdentifier) {
  cells_.registerNib(nibName, reuseIdentifier);
}

void TableView::registerClass(const std::string& reuseIdentifier,
                              std::function<std::shared_ptr<TableViewCell>()> factory) {
  cells_.registerClass(reuseIdentifier, std::move(factory));
}

std::shared_ptr<TableViewCell> TableView::dequeueReusableCell(const std::string& identifier,
                                                              IndexPath /*indexPath*/) {
  // The index path is not used, and cells come from the pool or from the registered nib or class.
  return cells_.dequeue(identifier);
}

int TableView::numberOfRows(int section) const {
  // A section out of range reports zero rows.
  if (section < 0 || section >= numberOfSections()) return 0;
  return rowCounts_[static_cast<std::size_t>(section)];
}

void TableView::build(const std::function<void()>& work) {
  // A reload made during a build, for example from cellForRowAt, becomes one more full rebuild
  // after the current work, whatever kind of reload was asked for.
  if (building_) {
    reloadAgain_ = true;
    return;
  }
  // The table stays alive while data source calls run.
  auto keep = shared_from_this();
  building_ = true;
  work();
  // Rebuilds repeat until a pass finishes without asking for another.
  while (reloadAgain_) {
    reloadAgain_ = false;
    rebuildAll();
  }
  building_ = false;
  // Rows are placed once, after all the building.
  placeRows();
}

void TableView::reloadData() {
  // Recorded even inside beginUpdates and endUpdates, marked by the last field, because the work
  // is still done at once.
  reloads_.push_back({ReloadKind::all, {}, {}, RowAnimation::none, updateDepth_ > 0});
  selected_.reset();  // a full reload forgets the selection, as the platform's does
  build([this] { rebuildAll(); });
}

void TableView::reloadRows(const std::vector<IndexPath>& indexPaths, RowAnimation animation) {
  reloads_.push_back({ReloadKind::rows, indexPaths, {}, animation, updateDepth_ > 0});
  if (!loaded_) return;  // the first layout builds every row anyway
  build([this, indexPaths] {
    auto source = dataSource_.lock();
    if (!source) return;
    refreshCounts(*source);
    for (const auto& indexPath : indexPaths) {
      // Counts are read again first, so rows that no longer exist are skipped.
      if (indexPath.row < 0 || indexPath.row >= numberOfRows(indexPath.section)) continue;
      // The old cell goes back to the pool before cellForRowAt can dequeue it again.
      dropCell(indexPath);
      buildRow(*source, indexPath);
    }
  });
}

void TableView::reloadSections(const std::vector<int>& sections, RowAnimation animation) {
  reloads_.push_back({ReloadKind::sections, {}, sections, animation, updateDepth_ > 0});
  // Before the first load only the record is kept, as the first layout builds every section.
  if (!loaded_) return;
  build([this, sections] {
    auto source = dataSource_.lock();
    if (!source) return;
    refreshCounts(*source);
    for (int section : sections) {
      if (section >= 0 && section < numberOfSections()) rebuildSection(*source, section);
    }
  });
}

void TableView::beginUpdates() {
  // Only the depth of nesting is counted, and reloads inside still run straight away.
  ++updateDepth_;
}

void TableView::endUpdates() {
  // An endUpdates without a matching begin is ignored.
  if (updateDepth_ == 0) return;
  if (--updateDepth_ == 0) {
    // Only the outermost end counts a block and lays the rows out.
    ++updateBlocks_;
    placeRows();
  }
}

void TableView::rebuildAll() {
  loaded_ = true;
  // Iterates over a copy, because dropCell erases from visible_.
  for (const auto& [indexPath, cell] : std::map(visible_)) dropCell(indexPath);
  for (const auto& [section, header] : headers_) header->removeFromSuperview();
  headers_.clear();
  rowCounts_.clear();
  auto source = dataSource_.lock();
  if (!source) return;
  // Counts are read again before every section and row: building a cell may change the model.
  for (int section = 0; section < source->numberOfSectionsInTableView(*this); ++section) {
    // rowCounts_ grows one section at a time, so numberOfRows answers for sections already built
    // while later ones are being asked for.
    rowCounts_.resize(static_cast<std::size_t>(section) + 1, 0);
    rebuildSection(*source, section);
  }
}

void TableView::rebuildSection(TableViewDataSource& source, int section) {
  for (auto it = visible_.begin(); it != visible_.end();) {
    // The next position is taken first, because dropCell erases the current entry.
    auto next = std::next(it);
    if (it->first.section == section) dropCell(it->first);
    it = next;
  }
  if (auto old = headers_.find(section); old != headers_.end()) {
    old->second->removeFromSuperview();
    headers_.erase(old);
  }
  if (auto listener = delegate_.lock()) {
    if (auto header = listener->viewForHeaderInSection(*this, section)) {
      headers_[section] = header;
      addSubview(header);
    }
  }
  // The count is raised before each row is built. While row 2 is built, numberOfRows for this
  // section already reports 3.
  auto& count = rowCounts_[static_cast<std::size_t>(section)];
  count = 0;
  for (int row = 0; row < source.numberOfRowsInSection(*this, section); ++row) {
    count = row + 1;
    buildRow(source, IndexPath{section, row});
  }
}

void TableView::buildRow(TableViewDataSource& source, IndexPath indexPath) {
  // Rows past visibleLimit_ are counted but get no cell.
  if (!isVisible(indexPath)) return;
  auto cell = source.cellForRowAt(*this, indexPath);
  if (!cell) return;
  // Selection is kept by index path, so a rebuilt cell gets its highlight back.
  if (selected_ == indexPath) cell->setSelected(true);
  visible_[indexPath] = cell;
  addSubview(cell);
}

void TableView::dropCell(IndexPath indexPath) {
  auto it = visible_.find(indexPath);
  if (it == visible_.end()) return;
  auto cell = std::move(it->second);
  visible_.erase(it);
  // Editing in the cell ends before it leaves the table and goes back to the pool.
  cell->endEditing(true);
  cell->removeFromSuperview();
  cells_.keepForReuse(std::move(cell));
}

void TableView::refreshCounts(TableViewDataSource& source) {
  const int sections = source.numberOfSectionsInTableView(*this);
  // A negative section count is treated as zero.
  rowCounts_.resize(static_cast<std::size_t>(std::max(sections, 0)), 0);
  for (int section = 0; section < sections; ++section) {
    rowCounts_[static_cast<std::size_t>(section)] = source.numberOfRowsInSection(*this, section);
  }
}

bool TableView::isVisible(IndexPath indexPath) const {
  if (!visibleLimit_) return true;
  std::size_t before = 0;
  for (int section = 0; section < indexPath.section && section < numberOfSections(); ++section) {
    before += static_cast<std::size_t>(numberOfRows(section));
  }
  // The limit counts rows across sections in order. With a limit of 5 and sections of 3 and 4
  // rows, row 1 of section 1 has 4 rows before it and is built, while row 2 has 5 and is not.
  return before + static_cast<std::size_t>(indexPath.row) < *visibleLimit_;
}

double TableView::heightForRow(IndexPath indexPath) {
  std::optional<double> height;
  if (auto listener = delegate_.lock()) height = listener->heightForRowAt(*this, indexPath);
  const double value = height.value_or(rowHeight);
  // For automaticDimension the built cell's fitting height is used, or the estimate when the row
  // has no cell.
  if (value != automaticDimension) return value;
  if (auto cell = cellForRow(indexPath)) return cell->fittingHeight();
  return estimatedRowHeight;
}

void TableView::placeRows() {
  rowRects_.clear();
  auto listener = delegate_.lock();
  const double width = frame().width();
  double y = 0;
  for (int section = 0; section < numberOfSections(); ++section) {
    auto header = headerView(section);
    std::optional<double> headerHeight;
    if (listener) headerHeight = listener->heightForHeaderInSection(*this, section);
    // The delegate's header height wins. Otherwise the header's current height is used, or 0 when
    // there is no header.
    const double headerSpace = headerHeight.value_or(header ? header->frame().height() : 0);
    if (header) header->setFrame(Rect(0, y, width, headerSpace));
    y += headerSpace;
    for (int row = 0; row < numberOfRows(section); ++row) {
      const IndexPath indexPath{section, row};
      const Rect rect(0, y, width, heightForRow(indexPath));
      rowRects_[indexPath] = rect;
      if (auto cell = cellForRow(indexPath)) cell->setFrame(rect);
      y += rect.height();
    }
    // Footers add space only, with no view.
    if (listener) y += listener->heightForFooterInSection(*this, section).value_or(0);
  }
  // The content height is the sum of all headers, rows and footers.
  contentSize = Size{width, y};
  // Rows in reading order, whatever order they were rebuilt in.
  orderSubviews([](const View& a, const View& b) { return a.frame().origin.y < b.frame().origin.y; });
}

std::shared_ptr<TableViewCell> TableView::cellForRow(IndexPath indexPath) const {
  auto it = visible_.find(indexPath);
  return it == visible_.end() ? nullptr : it->second;
}

std::optional<IndexPath> TableView::indexPathForCell(const TableViewCell& cell) const {
  for (const auto& [indexPath, shown] : visible_) {
    if (shown.get() == &cell) return indexPath;
  }
  return std::nullopt;
}

std::vector<IndexPath> TableView::indexPathsForVisibleRows() const {
  std::vector<IndexPath> out;
  for (const auto& [indexPath, cell] : visible_) out.push_back(indexPath);
  return out;
}

std::shared_ptr<View> TableView::headerView(int section) const {
  auto it = headers_.find(section);
  return it == headers_.end() ? nullptr : it->second;
}

Rect TableView::rectForRow(IndexPath indexPath) const {
  auto it = rowRects_.find(indexPath);
  return it == rowRects_.end() ? Rect() : it->second;
}

void TableView::scrollToRow(IndexPath indexPath, ScrollPosition position, bool animated) {
  scrollRequests_.push_back({indexPath, position, animated});
  // A row that was never placed gives an empty rect at the origin.
  const Rect row = rectForRow(indexPath);
  // The visible height leaves out the top and bottom insets.
  const double visible = frame().height() - contentInset.top - contentInset.bottom;
  double y = contentOffset().y;
  switch (position) {
    case ScrollPosition::top:
      y = row.origin.y;
      break;
    case ScrollPosition::middle:
      // Centres the row: at y 400 with height 44 and 600 visible, the offset becomes 400 minus
      // 278, which is 122.
      y = row.origin.y - (visible - row.height()) / 2;
      break;
    case ScrollPosition::bottom:
      y = row.maxY() - visible;
      break;
    case ScrollPosition::none:
      // Scrolls only as far as needed to show the whole row, and stays put if the row is already
      // fully visible.
      if (row.origin.y < y) y = row.origin.y;
      if (row.maxY() > y + visible) y = row.maxY() - visible;
      break;
  }
  // The offset never goes above minus the top inset, and there is no limit at the bottom.
  setContentOffset(Point{contentOffset().x, std::max(y, -contentInset.top)}, animated);
}

void TableView::selectRow(std::optional<IndexPath> indexPath, bool /*animated*/) {
  if (selected_) {
    // The old cell loses its highlight first, if it is still built.
    if (auto old = cellForRow(*selected_)) old->setSelected(false);
  }
  selected_ = indexPath;
  if (selected_) {
    if (auto cell = cellForRow(*selected_)) cell->setSelected(true);
  }
}

void TableView::deselectRow(IndexPath indexPath, bool animated) {
  // Does nothing unless this row is the selected one.
  if (selected_ == indexPath) selectRow(std::nullopt, animated);
}

void TableView::clearHistory() {
  reloads_.clear();
  scrollRequests_.clear();
  updateBlocks_ = 0;
}

void TableView::layoutSubviews() {
  // The first load is the table's own, not a reload anybody asked for: it is not recorded.
  if (!loaded_) {
    build([this] { rebuildAll(); });
  } else {
    // Once loaded, layout only places the existing rows again.
    placeRows();
  }
}

}  // namespace tarvik::platform
