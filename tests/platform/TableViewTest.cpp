/*
 * Tests TableView's build, reuse, reload, scroll and selection rules against Model, a recording
 * object that is both data source and delegate. The fixture registers a CountingCell factory under
 * one identifier and wires in the model. Each test then drives layoutIfNeeded, reloadData,
 * reloadRows/reloadSections or the drivers, and checks three things: which index paths the model
 * was asked to build, which cells the table created or reused, and what the table recorded in
 * reloads() and scrollRequests(). Some tests change the model from inside cellForRowAt to check
 * that the table copes with a shrinking count or a reload requested mid-build.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "tarvik/platform/Storyboard.h"
#include "tarvik/platform/TableView.h"
#include "tarvik/platform/TextField.h"
#include "tarvik/drivers/Drivers.h"

namespace tarvik::platform {
namespace {

// Counts lifecycle calls so tests can tell a nib-woken cell and a reused cell apart from a freshly
// made one.
struct CountingCell : TableViewCell {
  int awakened = 0;
  int reused = 0;
  void awakeFromNib() override { ++awakened; }
  void prepareForReuse() override { ++reused; }
};

// Rows per section; every cell built is written down. `onBuild` may change the model mid-build.
struct Model : TableViewDataSource, TableViewDelegate {
  // Starts with one section of three rows.
  std::vector<int> rows{3};
  std::vector<IndexPath> built;
  std::vector<IndexPath> selected;
  std::vector<std::string> scrolls;
  std::function<void(TableView&, IndexPath)> onBuild;
  // Left empty, the table falls back to automatic height, which is the 50-point cell height set in
  // SetUp.
  std::optional<double> fixedHeight;

  int numberOfSectionsInTableView(TableView&) override { return static_cast<int>(rows.size()); }
  int numberOfRowsInSection(TableView&, int section) override {
    return rows.at(static_cast<std::size_t>(section));
  }
  std::shared_ptr<TableViewCell> cellForRowAt(TableView& table, IndexPath indexPath) override {
    // This check fails the test if the table asks for a row the model no longer has, for example
    // after the model shrinks mid-build.
    EXPECT_LT(indexPath.row, rows.at(static_cast<std::size_t>(indexPath.section)));
    built.push_back(indexPath);
    auto cell = table.dequeueReusableCell("CountingCell", indexPath);
    // Runs after dequeue, so a reload or model change lands while the table is in the middle of
    // building cells.
    if (onBuild) onBuild(table, indexPath);
    return cell;
  }
  std::optional<double> heightForRowAt(TableView&, IndexPath) override { return fixedHeight; }
  void didSelectRowAt(TableView&, IndexPath indexPath) override { selected.push_back(indexPath); }
  void scrollViewDidScroll(ScrollView&) override { scrolls.push_back("didScroll"); }
};

class TableViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The 50-point frame gives automatic rows their height, so rows start at y 0, 50 and 100.
    table->registerClass("CountingCell", [] {
      auto cell = std::make_shared<CountingCell>();
      cell->setFrame(Rect(0, 0, 320, 50));
      (void)cell->contentView();  // made at the cell's first size, as a nib makes it
      return cell;
    });
    table->setDataSource(model);
    table->setDelegate(model);
  }
  std::shared_ptr<TableView> table = std::make_shared<TableView>(Rect(0, 0, 320, 400));
  std::shared_ptr<Model> model = std::make_shared<Model>();
};

TEST_F(TableViewTest, FirstLayoutBuildsEveryRowWithoutRecordingAReload) {
  table->layoutIfNeeded();
  EXPECT_EQ(model->built, (std::vector<IndexPath>{{0, 0}, {0, 1}, {0, 2}}));
  EXPECT_TRUE(table->reloads().empty());
  EXPECT_EQ(table->numberOfRows(0), 3);
  // Row 2 starts at 2 × 50 = 100.
  EXPECT_EQ(table->rectForRow({0, 2}), Rect(0, 100, 320, 50));  // automatic rows take the cell's height
}

TEST_F(TableViewTest, ACellsContentFillsItsRow) {
  model->fixedHeight = 80;
  table->layoutIfNeeded();
  auto cell = table->cellForRow({0, 1});
  // With fixedHeight 80, row 1 starts at 80, and its content view, first made 50 high, is resized
  // to 80.
  EXPECT_EQ(cell->frame(), Rect(0, 80, 320, 80));
  EXPECT_EQ(cell->contentView()->frame(), Rect(0, 0, 320, 80));
}

TEST_F(TableViewTest, ReloadReusesCellsInsteadOfMakingNewOnes) {
  table->layoutIfNeeded();
  auto first = table->cellForRow({0, 0});
  table->reloadData();
  // Still 3 after the reload: the three cells from the first layout are reused, each gets
  // prepareForReuse once, and no extra cells stay as subviews.
  EXPECT_EQ(table->cellsCreated(), 3u);
  int reused = 0;
  for (const auto& indexPath : table->indexPathsForVisibleRows()) {
    reused += std::static_pointer_cast<CountingCell>(table->cellForRow(indexPath))->reused;
  }
  EXPECT_EQ(reused, 3);
  EXPECT_EQ(table->subviews().size(), 3u);
}

TEST_F(TableViewTest, CellsFromANibAreAwakenedOnce) {
  // The nib factory does not call awakeFromNib itself; the table's nib path calls it once, and
  // reuse on reload must not call it again.
  Nib::registerNib("TableViewTestCell", [] { return std::make_shared<CountingCell>(); });
  table->registerNib("TableViewTestCell", "CountingCell");
  table->layoutIfNeeded();
  table->reloadData();
  for (const auto& indexPath : table->indexPathsForVisibleRows()) {
    EXPECT_EQ(std::static_pointer_cast<CountingCell>(table->cellForRow(indexPath))->awakened, 1);
  }
}

TEST_F(TableViewTest, DequeuingAnUnregisteredIdentifierIsAProgrammingError) {
  EXPECT_THROW((void)table->dequeueReusableCell("Unknown", {0, 0}), std::logic_error);
}

TEST_F(TableViewTest, ANarrowedWindowBuildsOnlyItsRows) {
  model->rows = {2, 3};
  // The limit counts rows across sections: both rows of section 0 plus row 0 of section 1 fill it.
  // Rows {1,1} and {1,2} get no cell, yet numberOfRows still reports the model's 3.
  table->setVisibleRowLimit(3);
  table->layoutIfNeeded();
  EXPECT_EQ(model->built, (std::vector<IndexPath>{{0, 0}, {0, 1}, {1, 0}}));
  EXPECT_EQ(table->cellForRow({1, 1}), nullptr);
  EXPECT_EQ(table->numberOfRows(1), 3);
}

TEST_F(TableViewTest, ReloadsAreRecordedAndRebuildOnlyWhatTheyName) {
  model->rows = {2, 2};
  table->layoutIfNeeded();
  model->built.clear();
  // The row reload inside begin/end is recorded with insideUpdates true, the section reload
  // outside it is not. Only the named row and then section 0's two rows are rebuilt, in call
  // order.
  table->beginUpdates();
  table->reloadRows({{1, 1}}, RowAnimation::fade);
  table->endUpdates();
  table->reloadSections({0}, RowAnimation::none);
  EXPECT_EQ(model->built, (std::vector<IndexPath>{{1, 1}, {0, 0}, {0, 1}}));
  ASSERT_EQ(table->reloads().size(), 2u);
  EXPECT_EQ(table->reloads()[0].kind, TableView::ReloadKind::rows);
  EXPECT_EQ(table->reloads()[0].rows, (std::vector<IndexPath>{{1, 1}}));
  EXPECT_EQ(table->reloads()[0].animation, RowAnimation::fade);
  EXPECT_TRUE(table->reloads()[0].insideUpdates);
  EXPECT_EQ(table->reloads()[1].kind, TableView::ReloadKind::sections);
  EXPECT_FALSE(table->reloads()[1].insideUpdates);
  // One begin/end pair was closed.
  EXPECT_EQ(table->completedUpdateBlocks(), 1);
}

TEST_F(TableViewTest, ASectionReloadPicksUpAGrownSection) {
  table->layoutIfNeeded();
  model->rows = {5};
  // A section reload re-reads that section's row count, so rows 3 and 4 get cells.
  table->reloadSections({0}, RowAnimation::none);
  EXPECT_EQ(table->numberOfRows(0), 5);
  EXPECT_NE(table->cellForRow({0, 4}), nullptr);
}

TEST_F(TableViewTest, AModelThatShrinksWhileACellIsBuiltIsNeverAskedForAMissingRow) {
  model->onBuild = [this](TableView&, IndexPath indexPath) {
    // Shrinks the model to two rows while row 0 is being built. The table must re-read the count
    // before building further rows, so row 2 is never requested.
    if (indexPath.row == 0) model->rows = {2};
  };
  table->layoutIfNeeded();  // Model::cellForRowAt fails the test on a row out of range
  EXPECT_EQ(table->numberOfRows(0), 2);
}

TEST_F(TableViewTest, AReloadAskedForDuringABuildRunsOnceItEnds) {
  bool asked = false;
  model->onBuild = [&](TableView& tableView, IndexPath) {
    if (!asked) {
      asked = true;
      // A reload requested from inside the first build is deferred. The first pass builds three
      // rows, then the reload builds three more, six in all, and only three cells remain as
      // subviews.
      tableView.reloadData();
    }
  };
  table->layoutIfNeeded();
  EXPECT_EQ(model->built.size(), 6u);
  EXPECT_EQ(table->subviews().size(), 3u);
}

TEST_F(TableViewTest, ScrollingToARowDoesNotReportAScroll) {
  model->fixedHeight = 100;
  table->layoutIfNeeded();
  // scrollToRow is recorded as a request and does not call scrollViewDidScroll; only the driver's
  // drag does.
  table->scrollToRow({0, 2}, ScrollPosition::bottom, true);
  ASSERT_EQ(table->scrollRequests().size(), 1u);
  EXPECT_EQ(table->scrollRequests()[0].position, ScrollPosition::bottom);
  EXPECT_EQ(table->contentOffset().y, 0);  // row 2 ends at 300, inside the 400-point table
  EXPECT_TRUE(model->scrolls.empty());
  ASSERT_TRUE(drivers::drag(*table, 20));
  EXPECT_EQ(model->scrolls, std::vector<std::string>{"didScroll"});
}

TEST_F(TableViewTest, ATapSelectsTheRowAndTellsTheDelegate) {
  EXPECT_TRUE(drivers::selectRow(*table, {0, 1}));
  // Row 7 does not exist, so the driver refuses it and the delegate hears nothing.
  EXPECT_FALSE(drivers::selectRow(*table, {0, 7}));
  EXPECT_EQ(model->selected, (std::vector<IndexPath>{{0, 1}}));
  EXPECT_TRUE(table->cellForRow({0, 1})->isSelected());

  table->reloadData();
  table->layoutIfNeeded();
  EXPECT_FALSE(table->indexPathForSelectedRow()) << "a full reload forgets the selection";
  // The reused cell for row 1 must also have its selected flag cleared, not just the table's
  // record of the selection.
  EXPECT_FALSE(table->cellForRow({0, 1})->isSelected());
}

TEST_F(TableViewTest, EndEditingReachesAFieldInACell) {
  table->layoutIfNeeded();
  auto field = std::make_shared<TextField>();
  table->cellForRow({0, 0})->contentView()->addSubview(field);
  ASSERT_TRUE(drivers::focus(*field));
  // endEditing on the table finds and resigns a first responder sitting inside a cell's content
  // view.
  EXPECT_TRUE(table->endEditing(true));
  EXPECT_FALSE(field->isEditing());
}

}  // namespace
}  // namespace tarvik::platform
