/*
 * Checks the two-column grid layout against worked examples. Each case sets the main screen's
 * bounds and the device orientation, builds the layout for a given item count, installs it in a
 * collection view of a given width and calls prepare before reading item frames. Every item is
 * expected to be 32 points high, with rows 48 points apart, two items per row and an odd last item
 * centred on its own row.
 */
#include "views/cells/CustomUserLayout.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tarvik/platform/CollectionView.h"
#include "tarvik/platform/Device.h"

namespace tarvik::views {
namespace {

using platform::DeviceOrientation;
using platform::Rect;

// One worked example: builtInPortrait goes to the layout's constructor, and device is the
// orientation set before prepare.
struct GridCase {
  std::string name;
  double screenWidth;
  double screenHeight;
  bool builtInPortrait;
  DeviceOrientation device;
  double collectionWidth;
  double itemWidth;
  std::vector<platform::Point> origins;  // one per item, in order
};

class CustomUserLayoutTest : public ::testing::TestWithParam<GridCase> {
 protected:
  // Screen bounds and orientation are process-wide. Saving them here and restoring them in
  // TearDown keeps each case from leaking into the next test.
  void SetUp() override {
    savedScreen_ = platform::Screen::main().bounds;
    savedOrientation_ = platform::Device::current().orientation;
  }
  void TearDown() override {
    platform::Screen::main().bounds = savedScreen_;
    platform::Device::current().orientation = savedOrientation_;
  }

 private:
  Rect savedScreen_;
  DeviceOrientation savedOrientation_ = DeviceOrientation::portrait;
};

TEST_P(CustomUserLayoutTest, PlacesTheItemsOfTheWorkedExamples) {
  const auto& c = GetParam();
  platform::Screen::main().bounds = Rect(0, 0, c.screenWidth, c.screenHeight);
  platform::Device::current().orientation = c.device;
  const int count = static_cast<int>(c.origins.size());
  // The item count comes from the number of expected origins, so each case lists exactly the items
  // it builds.
  auto layout = std::make_shared<CustomUserLayout>(count, c.builtInPortrait);
  // The collection's frame is 120 high, and the content size is expected to equal its width and
  // that height.
  auto collection = platform::CollectionView::make(Rect(16, 8, c.collectionWidth, 120), layout);
  layout->prepare();

  // The expected widths fit (shorter screen side − 58) / 2: (375 − 58) / 2 = 158.5, and a 414-wide
  // portrait screen gives 178.
  EXPECT_DOUBLE_EQ(layout->itemWidth, c.itemWidth);
  for (int i = 0; i < count; ++i) {
    auto attributes = layout->layoutAttributesForItem(platform::IndexPath::forItem(i, 0));
    ASSERT_TRUE(attributes) << "item " << i;
    const auto expected = c.origins[static_cast<std::size_t>(i)];
    EXPECT_EQ(attributes->frame, Rect(expected.x, expected.y, c.itemWidth, 32)) << "item " << i;
  }
  // Asking for the item one past the last gives no attributes.
  EXPECT_FALSE(layout->layoutAttributesForItem(platform::IndexPath::forItem(count, 0)));
  // A rect far below every item still returns all of them, so the answer does not depend on the
  // rect.
  EXPECT_EQ(layout->layoutAttributesForElements(Rect(0, 1000, 1, 1)).size(), c.origins.size());
  EXPECT_EQ(layout->collectionViewContentSize(), (platform::Size{c.collectionWidth, 120}));
}

// The numbers behind the cases: in portrait the pair sits 8 from each edge with 10 between, so the
// second column starts at 8 + 158.5 + 10 = 176.5, and an odd last item sits at (343 − 158.5) / 2 =
// 92.25. In landscape the gap is 16 and the pair is centred, so a 635-wide collection starts at
// (635 − 333) / 2 = 151 and a 780-wide one at 223.5. Face-up gives (343 − 333) / 2 = 5.
INSTANTIATE_TEST_SUITE_P(
    Examples, CustomUserLayoutTest,
    ::testing::Values(GridCase{"PortraitOddCountCentresTheLast",
                               375,
                               667,
                               true,
                               DeviceOrientation::portrait,
                               343,
                               158.5,
                               {{8, 0}, {176.5, 0}, {92.25, 48}}},
                      GridCase{"LandscapeOddCountCentresTheLast",
                               667,
                               375,
                               false,
                               DeviceOrientation::landscapeLeft,
                               635,
                               158.5,
                               {{151, 0}, {325.5, 0}, {238.25, 48}}},
                      GridCase{"PortraitEvenCountEndsInTheRightColumn",
                               375,
                               667,
                               true,
                               DeviceOrientation::portrait,
                               343,
                               158.5,
                               {{8, 0}, {176.5, 0}, {8, 48}, {176.5, 48}}},
                      GridCase{"OneItemIsCentred",
                               375,
                               667,
                               true,
                               DeviceOrientation::portraitUpsideDown,
                               343,
                               158.5,
                               {{92.25, 0}}},
                      GridCase{"NoItems", 375, 667, true, DeviceOrientation::portrait, 343, 158.5, {}},
                      // Lying flat counts as landscape for the columns, whatever the layout was built with.
                      GridCase{"FaceUpUsesTheLandscapeColumns",
                               375,
                               667,
                               true,
                               DeviceOrientation::faceUp,
                               343,
                               158.5,
                               {{5, 0}, {179.5, 0}}},
                      GridCase{"WidthFollowsTheInsetScreenHeightInLandscape",
                               812,
                               375,
                               false,
                               DeviceOrientation::landscapeRight,
                               780,
                               158.5,
                               {{223.5, 0}, {398, 0}}},
                      GridCase{"WidthFollowsTheInsetScreenWidthInPortrait",
                               414,
                               896,
                               true,
                               DeviceOrientation::portrait,
                               382,
                               178,
                               {{8, 0}, {196, 0}}}),
    [](const auto& info) { return info.param.name; });

// A layout never installed in a collection view answers with a zero frame and a zero content size
// rather than failing.
TEST(CustomUserLayoutAloneTest, AnswersNothingWhileNotInstalled) {
  CustomUserLayout layout(2, true);
  EXPECT_EQ(layout.frameForItemAtIndexPath(platform::IndexPath::forItem(0, 0)), Rect());
  EXPECT_EQ(layout.collectionViewContentSize(), platform::Size{});
}

}  // namespace
}  // namespace tarvik::views
