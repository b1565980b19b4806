/*
 * Checks the tile grid SupportOptionsLayout builds for the support options against worked frames.
 * Each case sets the global screen bounds and device orientation, builds the layout with a tile
 * count, installs it in a collection view and compares every tile's frame and the content size.
 * The fixture saves those two globals in SetUp and puts them back in TearDown, so cases do not
 * leak state into each other.
 */
#include "views/contact/SupportOptionsLayout.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tarvik/platform/CollectionView.h"
#include "tarvik/platform/Device.h"

namespace tarvik::views {
namespace {

using platform::DeviceOrientation;
using platform::Point;

// One worked grid: the screen and orientation to set, the arguments for the constructor, the
// collection width, and the expected item width, tile origins and content height.
struct GridCase {
  std::string name;
  platform::Rect screen;
  bool builtInPortrait;
  DeviceOrientation device;
  double collectionWidth;
  int count;
  double itemWidth;
  std::vector<Point> origins;  // of tiles 0, 1, ...
  double contentHeight;
};

class SupportOptionsLayoutTest : public ::testing::TestWithParam<GridCase> {
 protected:
  void SetUp() override {
    // The screen bounds and orientation are process-wide, so they are saved here and restored in
    // TearDown.
    screenBefore = platform::Screen::main().bounds;
    orientationBefore = platform::Device::current().orientation;
  }
  void TearDown() override {
    platform::Screen::main().bounds = screenBefore;
    platform::Device::current().orientation = orientationBefore;
  }
  platform::Rect screenBefore;
  DeviceOrientation orientationBefore = DeviceOrientation::portrait;
};

TEST_P(SupportOptionsLayoutTest, PlacesTilesByTheWorkedExamples) {
  const auto& grid = GetParam();
  // Both globals are set before the layout is constructed, because itemWidth is already checked
  // right after construction.
  platform::Screen::main().bounds = grid.screen;
  platform::Device::current().orientation = grid.device;
  auto layout = std::make_shared<SupportOptionsLayout>(grid.count, grid.builtInPortrait);
  EXPECT_DOUBLE_EQ(layout->itemWidth, grid.itemWidth);
  // Before the layout is installed in a collection view, frames come back as the empty rectangle.
  EXPECT_EQ(layout->frameForItemAtIndexPath(platform::IndexPath::forItem(0, 0)), platform::Rect())
      << "not installed yet";

  auto collection = platform::CollectionView::make(platform::Rect(0, 0, grid.collectionWidth, 400), layout);
  collection->layoutIfNeeded();
  // A query rectangle far below the content still returns every tile, so the count must equal the
  // number of expected origins.
  ASSERT_EQ(layout->layoutAttributesForElements(platform::Rect(0, 5000, 1, 1)).size(), grid.origins.size())
      << "every tile, whatever the rectangle";
  for (std::size_t i = 0; i < grid.origins.size(); ++i) {
    const auto attributes =
        layout->layoutAttributesForItem(platform::IndexPath::forItem(static_cast<int>(i), 0));
    ASSERT_TRUE(attributes) << "tile " << i;
    // Every tile has the case's item width and kItemHeight; only the origin differs.
    EXPECT_EQ(attributes->frame, platform::Rect(grid.origins[i].x, grid.origins[i].y, grid.itemWidth,
                                                SupportOptionsLayout::kItemHeight))
        << "tile " << i;
  }
  // An index equal to the count is past the last tile and yields no attributes.
  EXPECT_FALSE(layout->layoutAttributesForItem(platform::IndexPath::forItem(grid.count, 0)));
  // The content width follows the collection view, and the height is 177 per started row: 0, 177,
  // 354 or 531 in the cases.
  EXPECT_EQ(layout->collectionViewContentSize(), (platform::Size{grid.collectionWidth, grid.contentHeight}));
}

const platform::Rect kPortraitScreen{0, 0, 375, 667};
const platform::Rect kLandscapeScreen{0, 0, 667, 375};

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, SupportOptionsLayoutTest,
    ::testing::Values(GridCase{"ThreeInPortrait",
                               kPortraitScreen,
                               true,
                               DeviceOrientation::portrait,
                               375,
                               3,
                               174.5,
                               {{8, 0}, {192.5, 0}, {100.25, 177}},
                               354},
                      GridCase{"ThreeInLandscape",
                               kLandscapeScreen,
                               false,
                               DeviceOrientation::landscapeLeft,
                               667,
                               3,
                               174.5,
                               {{151, 0}, {341.5, 0}, {246.25, 177}},
                               354},
                      GridCase{"FourInPortrait",
                               kPortraitScreen,
                               true,
                               DeviceOrientation::portrait,
                               375,
                               4,
                               174.5,
                               {{8, 0}, {192.5, 0}, {8, 177}, {192.5, 177}},
                               354},
                      GridCase{
                          "None", kPortraitScreen, true, DeviceOrientation::portrait, 375, 0, 174.5, {}, 0},
                      GridCase{"OneIsCentred",
                               kPortraitScreen,
                               true,
                               DeviceOrientation::portrait,
                               375,
                               1,
                               174.5,
                               {{100.25, 0}},
                               177},
                      GridCase{"TwoShareARow",
                               kPortraitScreen,
                               true,
                               DeviceOrientation::portraitUpsideDown,
                               375,
                               2,
                               174.5,
                               {{8, 0}, {192.5, 0}},
                               177},
                      GridCase{"FiveCentreTheLast",
                               kPortraitScreen,
                               true,
                               DeviceOrientation::portrait,
                               375,
                               5,
                               174.5,
                               {{8, 0}, {192.5, 0}, {8, 177}, {192.5, 177}, {100.25, 354}},
                               531},
                      GridCase{"LyingFlatUsesTheLandscapeRule",
                               kPortraitScreen,
                               true,
                               DeviceOrientation::faceUp,
                               375,
                               2,
                               174.5,
                               {{5, 0}, {195.5, 0}},
                               177},
                      GridCase{"WholeScreenSideWithoutInset",
                               platform::Rect(0, 0, 414, 896),
                               true,
                               DeviceOrientation::portrait,
                               414,
                               2,
                               194,
                               {{8, 0}, {212, 0}},
                               177}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace tarvik::views
