/*
 * Drives a nib-loaded attachment row through the calls the ask screen makes, then checks what it
 * shows and what it reports. The fixture loads one cell per test. configure sets the title,
 * delegate, file list, warning flag and appearance in that order, and calling it again on the same
 * cell is how the tests check that a new list replaces the old one. shownLines reads the visible
 * lines back, and AttachmentRecorder logs each delegate callback as a string so the order of taps
 * can be compared.
 */
#include "views/cells/AttachmentCell.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "sdk/ObjectExtensions.h"
#include "tarvik/drivers/Drivers.h"
#include "tarvik/platform/Storyboard.h"
#include "views/LibraryResources.h"

namespace tarvik::views {
namespace {

using ::testing::ElementsAre;

// Stands in for the delegate. Every callback is appended to taps as "add" or "remove N", so one
// list shows both kinds in the order they came.
struct AttachmentRecorder : AttachmentCellDelegate {
  std::vector<std::string> taps;
  // The sender of the last add callback, kept so a test can check that it is the add button
  // itself.
  std::shared_ptr<platform::View> addSender;
  void attachmentBtnAction(const std::shared_ptr<platform::View>& sender) override {
    taps.push_back("add");
    addSender = sender;
  }
  void removeAttachment(std::ptrdiff_t atIndex) override {
    taps.push_back("remove " + std::to_string(atIndex));
  }
};

// Builds count image attachments named file0.png, file1.png and so on, each with size 1024 and
// display size "1.0 KB", so a shown line reads "file0.png 1.0 KB". A count of 0 gives an empty
// list.
std::vector<form::Attachment> files(int count) {
  std::vector<form::Attachment> list;
  for (int i = 0; i < count; ++i) {
    list.push_back(form::Attachment("file" + std::to_string(i) + ".png", form::MediaType::image, "AAAA", 1024,
                                    "1.0 KB"));
  }
  return list;
}

class AttachmentCellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    registerLibraryResources();
    cell = platform::Nib::load<AttachmentCell>(className<AttachmentCell>());
    ASSERT_NE(cell, nullptr);
  }

  // The ask screen hands out the row: title, delegate, list, warning flag, appearance.
  void configure(int count, bool warning = false) {
    cell->titleLabel->setText("Attachments");
    cell->delegate = recorder;
    cell->setAttachments(files(count));
    cell->setShowSizeLimitWarning(warning);
    cell->setAppearance(nullptr);
  }

  [[nodiscard]] std::vector<std::string> shownLines() const {
    std::vector<std::string> lines;
    // Labels and containers are paired by index, so a length mismatch would misread lines; the
    // test fails and returns nothing instead.
    if (cell->attachmentLabels.size() != cell->attachmentContainerViews.size()) {
      ADD_FAILURE() << "every line has a label";
      return lines;
    }
    for (std::size_t i = 0; i < cell->attachmentContainerViews.size(); ++i) {
      // Only lines whose container is visible count, and a label without text reads as an empty
      // string.
      if (!cell->attachmentContainerViews[i]->hidden)
        lines.push_back(cell->attachmentLabels[i]->text().value_or(""));
    }
    return lines;
  }

  std::shared_ptr<AttachmentCell> cell;
  std::shared_ptr<AttachmentRecorder> recorder = std::make_shared<AttachmentRecorder>();
};

// One row of the count table: the files handed in, the visible lines expected, the add button's
// title, and whether the button is enabled, which also decides whether it has an image and whether
// a tap gets through.
struct CountCase {
  int count;
  std::size_t lines;
  std::string button;
  bool enabled;
};

class AttachmentCellCountTest : public AttachmentCellTest, public ::testing::WithParamInterface<CountCase> {};

// The last case in the table sets the ceiling: six files still show five lines, and the button is
// closed from exactly five files on.
TEST_P(AttachmentCellCountTest, ListsAtMostFiveFilesAndClosesTheAddButtonFromFiveOn) {
  configure(GetParam().count);
  const auto lines = shownLines();
  ASSERT_EQ(lines.size(), GetParam().lines);
  for (std::size_t i = 0; i < lines.size(); ++i)
    EXPECT_EQ(lines[i], "file" + std::to_string(i) + ".png 1.0 KB");
  EXPECT_EQ(cell->attachmentBtn->currentTitle(), GetParam().button);
  EXPECT_EQ(cell->attachmentBtn->isEnabled(), GetParam().enabled);
  EXPECT_EQ(cell->attachmentBtn->image() != nullptr, GetParam().enabled);
  EXPECT_TRUE(cell->sizeLimitLabel->hidden);
  // The tap driver returns whether the tap was delivered, so a disabled button must refuse it.
  EXPECT_EQ(drivers::tap(*cell->attachmentBtn), GetParam().enabled);
}

INSTANTIATE_TEST_SUITE_P(Counts, AttachmentCellCountTest,
                         ::testing::Values(CountCase{0, 0, "Add File", true},
                                           CountCase{1, 1, "Add File", true},
                                           CountCase{5, 5, "Cannot add more attachments", false},
                                           CountCase{6, 5, "Cannot add more attachments", false}),
                         [](const auto& info) { return "Files" + std::to_string(info.param.count); });

TEST_F(AttachmentCellTest, ACrossAsksToRemoveItsOwnLinesFileOnly) {
  configure(2);
  // The nib holds at least five crosses whatever the count, but with two files only the first two
  // lines are visible.
  ASSERT_GE(cell->crossBtns.size(), 5U);
  ASSERT_TRUE(drivers::tap(*cell->crossBtns[1]));
  ASSERT_TRUE(drivers::tap(*cell->attachmentBtn));
  EXPECT_FALSE(drivers::tap(*cell->crossBtns[3]));                         // its line is hidden
  // Sending the event straight to the hidden cross skips the tap driver's visibility check. The
  // recorder shows the cell still ignores it, just as it ignores a sender that is not one of its
  // crosses.
  cell->crossBtns[3]->sendActions(platform::ControlEvent::touchUpInside);  // a stray event all the same
  cell->crossBtnAction(*cell->titleLabel);                                 // not a button
  EXPECT_THAT(recorder->taps, ElementsAre("remove 1", "add"));
  EXPECT_EQ(recorder->addSender, cell->attachmentBtn) << "the add button names itself";

  // Reconfiguring with six files makes all five lines visible again, and the fifth cross, index 4,
  // reports index 4.
  configure(6);
  ASSERT_TRUE(drivers::tap(*cell->crossBtns[4]));
  ASSERT_FALSE(recorder->taps.empty());
  EXPECT_EQ(recorder->taps.back(), "remove 4");
}

TEST_F(AttachmentCellTest, GoingBackBelowFiveReopensTheButtonAndAnEmptyListHidesTheWarningUntilItIsSetAgain) {
  configure(5);
  // Going from five files to four must undo the closed button state left by the first call.
  configure(4);
  EXPECT_EQ(shownLines().size(), 4u);
  EXPECT_EQ(cell->attachmentBtn->currentTitle(), "Add File");
  EXPECT_TRUE(cell->attachmentBtn->isEnabled());

  configure(1, true);
  EXPECT_FALSE(cell->sizeLimitLabel->hidden);
  // An empty list hides the warning even though it was set. Only a later
  // setShowSizeLimitWarning(true) brings it back.
  cell->setAttachments({});
  EXPECT_TRUE(cell->sizeLimitLabel->hidden);
  EXPECT_TRUE(shownLines().empty());
  cell->setShowSizeLimitWarning(true);
  EXPECT_FALSE(cell->sizeLimitLabel->hidden);
  EXPECT_EQ(cell->sizeLimitLabel->text(), "Total size of attachments must be less than 10 MB");
}

TEST_F(AttachmentCellTest, TheRowGrowsWithTheLinesItShows) {
  configure(0);
  const double empty = cell->fittingHeight();
  configure(3);
  const double three = cell->fittingHeight();
  configure(7);
  EXPECT_GT(three, empty);
  // Each visible line adds the same height, and seven files still show only five lines, so their
  // extra height is five thirds of that for three. For example, if three lines add 90 points,
  // seven files add 150.
  EXPECT_DOUBLE_EQ(cell->fittingHeight() - empty, (three - empty) / 3 * 5);
}

}  // namespace
}  // namespace tarvik::views
