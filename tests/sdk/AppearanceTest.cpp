/*
 * Checks the appearance record's default colours and font, and the validating constructor that
 * accepts a font family only when a font with exactly that bare name is registered. It also covers
 * the factory form that reports a refusal through a PlatformError, the navigation bar colour
 * setter, and the font, weight and error helpers those checks depend on.
 */
#include "tarvik/TarvikAppearance.h"

#include <gtest/gtest.h>

#include "tarvik/platform/Font.h"
#include "sdk/Constants.h"

namespace tarvik {
namespace {

using platform::Color;

TEST(AppearanceTest, Defaults) {
  const TarvikAppearance appearance;
  // The background is the theme colour at 60% opacity, while the progress bar and theme colours
  // take it unchanged.
  EXPECT_EQ(appearance.backgroundColor, Constants::themeColor.withAlpha(0.6));
  EXPECT_EQ(appearance.progressBarColor, Constants::themeColor);
  EXPECT_EQ(appearance.themeColor, Constants::themeColor);
  EXPECT_EQ(appearance.navigationBarFontColor, Color::white());
  EXPECT_EQ(appearance.fontFamilyName, "HelveticaNeue");
}

TEST(AppearanceTest, ValidatingInitialiserChecksTheBareFamilyName) {
  const Color red{1, 0, 0, 1};
  // Given three colours only, the constructor falls back to the default family and a white
  // navigation bar font colour, matching the default record.
  const TarvikAppearance plain(red, red, red);
  EXPECT_EQ(plain.fontFamilyName, "HelveticaNeue");
  EXPECT_EQ(plain.navigationBarFontColor, Color::white());
  EXPECT_NO_THROW(TarvikAppearance(red, red, red, std::string("Georgia")));
  // An unregistered family raises a TarvikSDKError instead of being stored.
  EXPECT_THROW(TarvikAppearance(red, red, red, std::string("NoSuchFamily")), TarvikSDKError);

  // Registering only a weighted name shows that the check looks for the bare family name exactly,
  // so a family known only through its dash-suffixed weights is refused.
  platform::Font::registerFont("SuffixOnly-Bold");  // weights exist, the bare family does not
  try {
    TarvikAppearance(red, red, red, std::string("SuffixOnly"));
    // Reached only if the constructor accepted the family despite the bare name being
    // unregistered.
    FAIL();
  } catch (const TarvikSDKError& error) {
    // The error carries InvalidFontError as its code and a fixed message from what().
    EXPECT_EQ(error.code(), TarvikSDKError::InvalidFontError);
    EXPECT_STREQ(error.what(), "Invalid font family error");
  }

  PlatformError error;
  // The factory form reports the same refusal without throwing, by returning nullptr and filling
  // the caller's PlatformError, here with code 1.
  EXPECT_EQ(TarvikAppearance::initWithBackgroundColor(red, red, red, "NoSuchFamily", red, &error), nullptr);
  EXPECT_EQ(error.code, 1);
}

TEST(AppearanceTest, NavigationBarColourSetterChangesOnlyThatField) {
  TarvikAppearance appearance;
  const Color blue{0, 0, 1, 1};
  appearance.setNavigationBarTextColor(blue);
  EXPECT_EQ(appearance.navigationBarFontColor, blue);
  EXPECT_EQ(appearance.themeColor, Constants::themeColor);
}

TEST(FontTest, NamesAreFamilyOrFamilyDashWeight) {
  // Regular maps to the bare family name and other weights append a dash and the weight, as in
  // HelveticaNeue-BoldItalic; a family without that weight yields nullopt.
  EXPECT_EQ(getFont("HelveticaNeue", 14, FontType::Regular)->name, "HelveticaNeue");
  EXPECT_EQ(getFont("HelveticaNeue", 14, FontType::BoldItalic)->name, "HelveticaNeue-BoldItalic");
  EXPECT_EQ(getFont("Georgia", 14, FontType::Medium), std::nullopt);
  // Weight names parse case-sensitively and only for known weights, so bold and Semibold give no
  // value.
  EXPECT_EQ(fontTypeFromRaw("Bold"), FontType::Bold);
  EXPECT_FALSE(fontTypeFromRaw("bold"));
  EXPECT_FALSE(fontTypeFromRaw("Semibold"));
}

TEST(ErrorTest, EqualityByCase) {
  // Errors compare equal when their case matches, and localizedDescription gives the case's fixed
  // text.
  EXPECT_EQ(TarvikSDKError(TarvikSDKError::InvalidParamsError), TarvikSDKError(TarvikSDKError::InvalidParamsError));
  EXPECT_FALSE(TarvikSDKError(TarvikSDKError::InvalidParamsError) == TarvikSDKError(TarvikSDKError::InvalidFontError));
  EXPECT_EQ(TarvikSDKError(TarvikSDKError::InvalidParamsError).localizedDescription(), "Invalid Input data error");
}

}  // namespace
}  // namespace tarvik
