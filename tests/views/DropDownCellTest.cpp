/*
 * Checks the row that shows one drop-down field. loadRow builds the row from its nib, and show
 * fills its labels and mandatory flag and then calls validate. The tests then read back the title
 * colour, the shown text, the arrow image and the fonts.
 */
#include "views/dropdown/DropDownCell.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/Constants.h"
#include "sdk/ObjectExtensions.h"
#include "tarvik/drivers/Drivers.h"
#include "tarvik/platform/Storyboard.h"

namespace tarvik::views {
namespace {

using platform::IndexPath;
using ::testing::ElementsAre;

constexpr platform::Color kRed{1, 0, 0, 1};

// Plays the ask screen: each showDropDown call appends its index path, so a test sees both how
// many requests came and for which row.
struct RecordingOpener : DropDownCellDelegate {
  std::vector<IndexPath> requests;
  void showDropDown(IndexPath indexPath) override { requests.push_back(indexPath); }
};

std::shared_ptr<DropDownCell> loadRow() {
  return platform::Nib::load<DropDownCell>(className<DropDownCell>());
}

// The ask screen fills the row with the field and its current choice, then validates it.
void show(DropDownCell& row, const std::optional<std::string>& choice, bool mandatory) {
  row.titleLabel->setText("Product");
  row.descriptionLabel->setText("What is it about?");
  row.selectedTitleLabel->setText(choice);
  row.isMandatoryField = mandatory;
  // Called last, once the choice and the mandatory flag it judges are both in place.
  row.validate();
}

TEST(DropDownCellTest, ShowsThePlaceholderMarkedWhileAMandatoryChoiceIsMissingAndTheChoiceAfterwards) {
  auto row = loadRow();
  show(*row, Constants::doubleHyphen, true);
  EXPECT_NE(drivers::findLabel(*row, "--"), nullptr);
  EXPECT_EQ(row->titleLabel->textColor, kRed);

  // Refilling the same row with a real choice checks that validate also turns the title back to
  // fontColor, not only red.
  show(*row, "Laptop", true);
  EXPECT_NE(drivers::findLabel(*row, "Laptop"), nullptr);
  EXPECT_EQ(row->titleLabel->textColor, Constants::fontColor);
  ASSERT_NE(row->arrowImageView->image, nullptr);
  EXPECT_EQ(row->arrowImageView->image->name, "icn_down_arrow");
}

struct MandatoryMark {
  bool mandatory;
  std::optional<std::string> choice;
  bool red;
};

class DropDownCellMarkTest : public ::testing::TestWithParam<MandatoryMark> {};

TEST_P(DropDownCellMarkTest, OnlyAMandatoryPlaceholderIsMarkedRed) {
  auto row = loadRow();
  show(*row, GetParam().choice, GetParam().mandatory);
  EXPECT_EQ(row->titleLabel->textColor, GetParam().red ? kRed : Constants::fontColor);
}

// Only a mandatory field showing "--" is red. An empty string, no text at all, a real choice, or
// "--" on an optional field all keep fontColor.
INSTANTIATE_TEST_SUITE_P(Choices, DropDownCellMarkTest,
                         ::testing::Values(MandatoryMark{true, "--", true}, MandatoryMark{true, "", false},
                                           MandatoryMark{true, std::nullopt, false},
                                           MandatoryMark{true, "Billing", false},
                                           MandatoryMark{false, "--", false}));

// Without an index path the tap lands but asks nothing. Once the row is placed at {2, 0}, one
// request carries that path. After the test drops its own handle on the opener, a tap still goes
// through.
TEST(DropDownCellTest, ATapOnTheBoxAsksToOpenTheOverlayOnlyWhenTheRowKnowsItsPlace) {
  auto row = loadRow();
  auto opener = std::make_shared<RecordingOpener>();
  row->delegate = opener;
  ASSERT_TRUE(drivers::tap(*row->containerView));
  EXPECT_TRUE(opener->requests.empty());

  row->indexPath = IndexPath{2, 0};
  ASSERT_TRUE(drivers::tap(*row->containerView));
  EXPECT_THAT(opener->requests, ElementsAre(IndexPath{2, 0}));

  opener.reset();
  EXPECT_TRUE(drivers::tap(*row->containerView));
}

// Georgia has a bold-italic face but no medium one. So the description takes Georgia-BoldItalic at
// 10 while the title keeps its nib font, and with no appearance the title falls back to
// HelveticaNeue-Medium at 12.
TEST(DropDownCellTest, TakesOnlyTheFacesTheAppearancesFamilyHas) {
  auto row = loadRow();
  const auto nibTitleFont = row->titleLabel->font;
  auto georgia = std::make_shared<TarvikAppearance>();
  georgia->fontFamilyName = "Georgia";  // a bold-italic face, no medium one

  row->setAppearance(georgia);

  EXPECT_EQ(row->titleLabel->font, nibTitleFont);
  EXPECT_EQ(row->descriptionLabel->font, platform::Font::named("Georgia-BoldItalic", 10));
  row->setAppearance(nullptr);
  EXPECT_EQ(row->titleLabel->font, platform::Font::named("HelveticaNeue-Medium", 12));
}

}  // namespace
}  // namespace tarvik::views
