/*
 * Checks that deviceModel maps hardware identifiers to display models by exact text, so a case
 * change, a leading blank, empty text or an unknown identifier each give the unrecognized model.
 * It also checks that no two models share a display text.
 */
#include "sdk/DeviceModel.h"

#include <gtest/gtest.h>

#include <set>

namespace tarvik {
namespace {

// One lookup: a hardware identifier and the display text expected from rawValue of its model.
struct IdentifierCase {
  const char* identifier;
  const char* display;
};

class DeviceModelTest : public ::testing::TestWithParam<IdentifierCase> {};

TEST_P(DeviceModelTest, ExactIdentifierLookup) {
  EXPECT_EQ(rawValue(deviceModel(GetParam().identifier)), GetParam().display);
}

INSTANTIATE_TEST_SUITE_P(Identifiers, DeviceModelTest,
                         ::testing::Values(IdentifierCase{"x86_64", "simulator-sandbox"},
                                           IdentifierCase{"i386", "simulator-sandbox"},
                                           IdentifierCase{"iPhone10,6", "iPhone X"},
                                           IdentifierCase{"iPhone10,3", "iPhone X"},
                                           IdentifierCase{"iPhone9,3", "iPhone 7"},
                                           IdentifierCase{"iPhone9,4", "iPhone 7 Plus"},
                                           IdentifierCase{"iPhone7,1", "iPhone 6 Plus"},
                                           IdentifierCase{"iPad4,2", "iPad Air 2"},
                                           IdentifierCase{"iPad6,11", "iPad Pro 9.7\""},
                                           IdentifierCase{"iPad6,12", "iPad Pro 9.7\" cellular"},
                                           IdentifierCase{"iphone10,3", "?unrecognized?"},
                                           IdentifierCase{" x86_64", "?unrecognized?"},
                                           IdentifierCase{"", "?unrecognized?"},
                                           IdentifierCase{"aarch64", "?unrecognized?"}));

TEST(DeviceModelTest, DisplayTextsAreDistinct) {
  std::set<std::string> texts;
  // Models are enumerated by casting each index below kDeviceModelCount, which relies on the enum
  // running contiguously from 0; the set's size then equals the count only if no text repeats.
  for (int i = 0; i < kDeviceModelCount; ++i) texts.insert(rawValue(static_cast<DeviceModel>(i)));
  EXPECT_EQ(texts.size(), static_cast<std::size_t>(kDeviceModelCount));
}

}  // namespace
}  // namespace tarvik
