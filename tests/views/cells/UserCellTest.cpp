/*
 * Drives a UserCell loaded from its nib through the same setup an owning screen uses: delegate,
 * then appearance, then personas, then two layout passes. It then checks the tiles in the cell's
 * grid. ChoiceRecorder acts as the delegate and stores each reported persona in order, so taps can
 * be compared by pointer identity. SetUp forces a 375×667 portrait screen before the nib loads so
 * tile frames are predictable, and TearDown restores the saved bounds because Screen::main() is
 * shared by every test. A tile counts as selected by its button styling, not by the persona's
 * flag.
 */
#include "views/cells/UserCell.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/Constants.h"
#include "sdk/ObjectExtensions.h"
#include "tarvik/drivers/Drivers.h"
#include "tarvik/platform/Device.h"
#include "tarvik/platform/Storyboard.h"
#include "views/LibraryResources.h"
#include "views/cells/CustomUserLayout.h"
#include "views/cells/UserTypeCell.h"

namespace tarvik::views {
namespace {

using platform::IndexPath;
using ::testing::ElementsAre;

// Because the reported pointers are compared with the test's own shared_ptrs, a match shows the
// cell passed back the very persona object it was given.
struct ChoiceRecorder : UserCellDelegate {
  std::vector<std::shared_ptr<Persona>> chosen;
  void didSelectUserType(const std::shared_ptr<Persona>& userType) override { chosen.push_back(userType); }
};

// Id, key and connector are fixed so that only the title and the isSelected flag differ between
// tiles.
std::shared_ptr<Persona> persona(const std::string& title, bool selected = false) {
  auto made = std::make_shared<Persona>(7, "key", "connector", title);
  made->isSelected = selected;
  return made;
}

class UserCellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Saved before overwriting because the bounds belong to a process-wide screen; TearDown writes
    // them back.
    savedScreen_ = platform::Screen::main().bounds;
    platform::Screen::main().bounds = platform::Rect(0, 0, 375, 667);
    platform::Device::current().orientation = platform::DeviceOrientation::portrait;
    registerLibraryResources();
    cell = platform::Nib::load<UserCell>(className<UserCell>());
    ASSERT_NE(cell, nullptr);
    // The cell is as wide as the forced screen, and the tile frames asserted later depend on that
    // width.
    cell->setFrame(platform::Rect(0, 0, 375, 110));
  }
  void TearDown() override { platform::Screen::main().bounds = savedScreen_; }

  // The ask screen hands out the row: delegate, appearance, personas.
  void configure(std::vector<std::shared_ptr<Persona>> personas) {
    cell->delegate = recorder;
    cell->setAppearance(appearance);
    cell->setUserTypes(std::move(personas));
    // The cell's pass sizes the collection view and the collection view's own pass lays out the
    // tiles, so tile() reads final frames.
    cell->layoutIfNeeded();
    cell->userTypeCollectionView->layoutIfNeeded();
  }
  // Returns null if the item's cell is not a UserTypeCell; callers dereference it directly, so
  // pass only indexes below the configured count.
  [[nodiscard]] std::shared_ptr<UserTypeCell> tile(int index) const {
    return std::dynamic_pointer_cast<UserTypeCell>(
        cell->userTypeCollectionView->cellForItem(IndexPath::forItem(index, 0)));
  }
  // Selected means the button is filled with the theme colour and has no border; an unselected
  // tile keeps a border in Constants::borderColor. The check reads the current `appearance`
  // member, so reassigning it changes what counts as selected.
  [[nodiscard]] bool looksSelected(int index) const {
    const auto& button = *tile(index)->userTypeBtn;
    return button.backgroundColor == appearance->themeColor && button.layer.borderWidth == 0;
  }

  std::shared_ptr<UserCell> cell;
  std::shared_ptr<ChoiceRecorder> recorder = std::make_shared<ChoiceRecorder>();
  std::shared_ptr<TarvikAppearance> appearance = std::make_shared<TarvikAppearance>();

 private:
  platform::Rect savedScreen_;
};

TEST_F(UserCellTest, ShowsOneTilePerPersonaInTheGridWithTheFlaggedOneSelected) {
  configure({persona("Buyer"), persona("Seller", true), persona("Partner")});
  ASSERT_EQ(cell->userTypeCollectionView->numberOfItems(0), 3);
  EXPECT_NE(std::dynamic_pointer_cast<CustomUserLayout>(cell->userTypeCollectionView->collectionViewLayout()),
            nullptr);
  EXPECT_EQ(tile(1)->userTypeBtn->currentTitle(), "Seller");
  EXPECT_FALSE(looksSelected(0));
  EXPECT_TRUE(looksSelected(1));
  EXPECT_EQ(tile(0)->userTypeBtn->layer.borderColor, Constants::borderColor);
  // The grid is as wide as the screen less 32 points: the worked example's frames.
  EXPECT_EQ(tile(0)->frame(), platform::Rect(8, 0, 158.5, 32));
  // The grid is 375 − 32 = 343 points wide. The third tile sits alone on the second row, 48 points
  // down, centred: (343 − 158.5) / 2 = 92.25.
  EXPECT_EQ(tile(2)->frame(), platform::Rect(92.25, 48, 158.5, 32));
}

TEST_F(UserCellTest, ATapRestylesTheTileAndReportsThePersonaAtItsIndexUntilTheListComesAgain) {
  const auto buyer = persona("Buyer", true);
  const auto seller = persona("Seller");
  configure({buyer, seller});
  ASSERT_TRUE(drivers::tap(*tile(1)->userTypeBtn));
  EXPECT_THAT(recorder->chosen, ElementsAre(seller));
  EXPECT_TRUE(looksSelected(0));  // both look selected until the ask screen hands the list in again
  EXPECT_TRUE(looksSelected(1));
  EXPECT_FALSE(seller->isSelected);  // the row never changes a flag itself

  // The owner flips the flags on the same objects and hands them in again; only then does the
  // first tile lose its selected look.
  buyer->isSelected = false;
  seller->isSelected = true;
  configure({buyer, seller});
  EXPECT_FALSE(looksSelected(0));
  EXPECT_TRUE(looksSelected(1));
  ASSERT_TRUE(drivers::tap(*tile(1)->userTypeBtn));  // the chosen one again reports again
  EXPECT_THAT(recorder->chosen, ElementsAre(seller, seller));
}

TEST_F(UserCellTest, AnEmptyListShowsNoTilesAndAPersonaWithoutTextAnUntitledTile) {
  // With zero items there is no tile, so tile() must not be called here.
  configure({});
  EXPECT_EQ(cell->userTypeCollectionView->numberOfItems(0), 0);
  auto untitled = std::make_shared<Persona>();
  configure({untitled});
  EXPECT_EQ(tile(0)->userTypeBtn->currentTitle(), std::nullopt);
  // A lone tile is centred on the first row by the same arithmetic as the odd third tile above.
  EXPECT_EQ(tile(0)->frame(), platform::Rect(92.25, 0, 158.5, 32));
  recorder.reset();
  EXPECT_TRUE(drivers::tap(*tile(0)->userTypeBtn));  // no one listens: the tile still takes the look
  EXPECT_TRUE(looksSelected(0));
}

TEST_F(UserCellTest, ATileTakesABoldTitleFontOnlyWhenTheFamilyChanges) {
  configure({persona("Buyer")});
  // Read straight after configure with a default appearance, whose family counts as unchanged.
  const auto nibFont = tile(0)->userTypeBtn->titleLabel()->font;
  EXPECT_EQ(nibFont, std::nullopt);  // the default family keeps the nib's font
  // A fresh object is needed because configure and looksSelected both read the `appearance`
  // member.
  appearance = std::make_shared<TarvikAppearance>();
  appearance->fontFamilyName = "Georgia";
  configure({persona("Buyer")});
  // The family name gets a -Bold suffix at size 12.
  EXPECT_EQ(tile(0)->userTypeBtn->titleLabel()->font, platform::Font::named("Georgia-Bold", 12));
  // Clearing the font shows whether the next configure writes it again; an unchanged family must
  // leave it empty.
  tile(0)->userTypeBtn->titleLabel()->font.reset();
  configure({persona("Buyer")});  // same family again: left alone
  EXPECT_EQ(tile(0)->userTypeBtn->titleLabel()->font, std::nullopt);
}

}  // namespace
}  // namespace tarvik::views
