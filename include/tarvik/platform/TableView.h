#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tarvik/platform/CellRegistry.h"
#include "tarvik/platform/IndexPath.h"
#include "tarvik/platform/ScrollView.h"
#include "tarvik/platform/TableViewCell.h"

namespace tarvik::platform {

class TableView;

class TableViewDataSource {
 public:
  virtual ~TableViewDataSource() = default;
  virtual int numberOfSectionsInTableView(TableView& /*tableView*/) { return 1; }
  virtual int numberOfRowsInSection(TableView& tableView, int section) = 0;
  virtual std::shared_ptr<TableViewCell> cellForRowAt(TableView& tableView, IndexPath indexPath) = 0;
};

// Heights answered with nothing fall back to the table's own settings.
class TableViewDelegate : public ScrollViewDelegate {
 public:
  virtual std::optional<double> heightForRowAt(TableView& /*tableView*/, IndexPath /*indexPath*/) {
    return std::nullopt;
  }
  virtual std::shared_ptr<View> viewForHeaderInSection(TableView& /*tableView*/, int /*section*/) {
    return nullptr;
  }
  virtual std::optional<double> heightForHeaderInSection(TableView& /*tableView*/, int /*section*/) {
    return std::nullopt;
  }
  virtual std::optional<double> heightForFooterInSection(TableView& /*tableView*/, int /*section*/) {
    return std::nullopt;
  }
  virtual void didSelectRowAt(TableView& /*tableView*/, IndexPath /*indexPath*/) {}
};

enum class RowAnimation { none, fade, automatic };
enum class ScrollPosition { none, top, middle, bottom };
enum class SeparatorStyle { none, singleLine };

// A list of rows in sections, drawn by cells that its data source dequeues by reuse identifier.
//
// The table builds the cells of its visible rows (all rows, unless a test narrows the window with
// setVisibleRowLimit) when it is first laid out and at every reload. It reads the row counts afresh
// before each cell, so a data source whose model changes while a cell is built is never asked for a
// row that no longer exists; a reload asked for while a build runs happens once that build ends.
// Cells that leave the table end their editing and wait for reuse.
//
// It records every reload (kind, rows or sections, animation, inside begin/end updates) and every
// scroll-to-row request, so tests can see them. Only a person's drag reports scrolling to the delegate.
class TableView : public ScrollView {
 public:
  static constexpr double automaticDimension = -1;

  using ScrollView::ScrollView;

  void setDataSource(const std::shared_ptr<TableViewDataSource>& dataSource);
  void setDelegate(const std::shared_ptr<TableViewDelegate>& delegate);
  [[nodiscard]] std::shared_ptr<TableViewDataSource> dataSource() const { return dataSource_.lock(); }
  [[nodiscard]] std::shared_ptr<TableViewDelegate> delegate() const { return delegate_.lock(); }
  [[nodiscard]] std::shared_ptr<ScrollViewDelegate> scrollViewDelegate() const override {
    return delegate_.lock();
  }

  double rowHeight = automaticDimension;
  double estimatedRowHeight = 44;
  SeparatorStyle separatorStyle = SeparatorStyle::singleLine;
  std::shared_ptr<View> tableFooterView;
  std::shared_ptr<View> backgroundView;
  bool allowsSelection = true;

  void registerNib(const std::string& nibName, const std::string& reuseIdentifier);
  void registerClass(const std::string& reuseIdentifier,
                     std::function<std::shared_ptr<TableViewCell>()> factory);
  // A cell for the row: a kept one of that identifier, or a new one. Throws std::logic_error for an
  // identifier nothing was registered for.
  std::shared_ptr<TableViewCell> dequeueReusableCell(const std::string& identifier, IndexPath indexPath);
  template <class T>
  std::shared_ptr<T> dequeueReusableCell(const std::string& identifier, IndexPath indexPath) {
    return std::dynamic_pointer_cast<T>(dequeueReusableCell(identifier, indexPath));
  }

  void reloadData();
  void reloadRows(const std::vector<IndexPath>& indexPaths, RowAnimation animation);
  void reloadSections(const std::vector<int>& sections, RowAnimation animation);
  void beginUpdates();
  void endUpdates();

  // The table as last built.
  [[nodiscard]] int numberOfSections() const { return static_cast<int>(rowCounts_.size()); }
  [[nodiscard]] int numberOfRows(int section) const;
  // The cell of a visible row; nothing for a row that is not on screen.
  [[nodiscard]] std::shared_ptr<TableViewCell> cellForRow(IndexPath indexPath) const;
  [[nodiscard]] std::optional<IndexPath> indexPathForCell(const TableViewCell& cell) const;
  [[nodiscard]] std::vector<IndexPath> indexPathsForVisibleRows() const;
  [[nodiscard]] std::shared_ptr<View> headerView(int section) const;
  [[nodiscard]] Rect rectForRow(IndexPath indexPath) const;
  // The delegate's height, else the table's row height; automatic rows take their cell's fitting height.
  [[nodiscard]] double heightForRow(IndexPath indexPath);

  // Moves the row into view without telling the delegate.
  void scrollToRow(IndexPath indexPath, ScrollPosition position, bool animated);
  // Selection in code (the delegate is not told; a person's tap is drivers' selectRow()).
  void selectRow(std::optional<IndexPath> indexPath, bool animated = false);
  void deselectRow(IndexPath indexPath, bool animated = false);
  [[nodiscard]] std::optional<IndexPath> indexPathForSelectedRow() const { return selected_; }

  // Only the first `limit` rows (in order) count as on screen; none: every row.
  void setVisibleRowLimit(std::optional<std::size_t> limit) { visibleLimit_ = limit; }

  // What happened, for tests.
  enum class ReloadKind { all, rows, sections };
  struct Reload {
    ReloadKind kind = ReloadKind::all;
    std::vector<IndexPath> rows;
    std::vector<int> sections;
    RowAnimation animation = RowAnimation::none;
    bool insideUpdates = false;
  };
  struct ScrollRequest {
    IndexPath indexPath;
    ScrollPosition position = ScrollPosition::none;
    bool animated = false;
  };
  [[nodiscard]] const std::vector<Reload>& reloads() const { return reloads_; }
  [[nodiscard]] const std::vector<ScrollRequest>& scrollRequests() const { return scrollRequests_; }
  [[nodiscard]] int completedUpdateBlocks() const { return updateBlocks_; }
  [[nodiscard]] std::size_t cellsCreated() const { return cells_.cellsCreated(); }
  void clearHistory();

  void layoutSubviews() override;
  [[nodiscard]] std::string kindName() const override { return "TableView"; }

 private:
  void build(const std::function<void()>& work);
  void rebuildAll();
  void rebuildSection(TableViewDataSource& source, int section);
  void buildRow(TableViewDataSource& source, IndexPath indexPath);
  void dropCell(IndexPath indexPath);
  void refreshCounts(TableViewDataSource& source);
  [[nodiscard]] bool isVisible(IndexPath indexPath) const;
  void placeRows();

  std::weak_ptr<TableViewDataSource> dataSource_;
  std::weak_ptr<TableViewDelegate> delegate_;
  CellRegistry<TableViewCell> cells_;
  std::vector<int> rowCounts_;
  std::map<IndexPath, std::shared_ptr<TableViewCell>> visible_;
  std::map<int, std::shared_ptr<View>> headers_;
  std::map<IndexPath, Rect> rowRects_;
  std::optional<IndexPath> selected_;
  std::optional<std::size_t> visibleLimit_;
  bool loaded_ = false;
  bool building_ = false;
  bool reloadAgain_ = false;
  int updateDepth_ = 0;
  int updateBlocks_ = 0;
  std::vector<Reload> reloads_;
  std::vector<ScrollRequest> scrollRequests_;
};

}  // namespace tarvik::platform
