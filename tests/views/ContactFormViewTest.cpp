/*
 * Checks ContactFormView, the overlay that shows support options as tiles in a collection view,
 * with a back button and a header. show() loads the overlay from its nib and sets its frame,
 * appearance, delegate, back title and options. It collapses the back button only for the
 * Solutions title when there are no solutions, then lays out the overlay and its grid so the tiles
 * exist. Tests read tiles through tile(), tap through the test drivers, and compare what AskScreen
 * heard with the expected delegate calls. Appearance tests check which fonts are set from the font
 * family and when a repeat family is restyled.
 */
#include "views/contact/ContactFormView.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "sdk/Constants.h"
#include "sdk/ObjectExtensions.h"
#include "tarvik/drivers/Drivers.h"
#include "tarvik/platform/Storyboard.h"
#include "views/LibraryResources.h"
#include "views/contact/ContactCell.h"
#include "views/contact/SupportOptionsLayout.h"

namespace tarvik::views {
namespace {

using ::testing::ElementsAre;

// The ask screen's side of the overlay.
struct AskScreen : ContactFormViewDelegate {
  std::vector<std::string> heard;
  void backToSolutionsAction() override { heard.push_back("solutions"); }
  void contactFormBackBtnAction() override { heard.push_back("pre-contact form"); }
  void didSelectSupportOption(const std::shared_ptr<SupportOption>& option) override {
    // Records the option's name, or an empty name if it has none.
    heard.push_back("option " + option->name.value_or(""));
  }
};

// A blue unlike the white colours passed with it, so a matching tint or border can only come from
// the theme argument.
constexpr platform::Color kTheme{0.1, 0.2, 0.9, 1};

class ContactFormViewTest : public ::testing::Test {
 protected:
  void SetUp() override { registerLibraryResources(); }

  // Shows the overlay as the ask screen does.
  std::shared_ptr<ContactFormView> show(SupportOptions options, const std::string& backTitle,
                                        bool hasSolutions = true) {
    auto overlay = platform::Nib::load<ContactFormView>(className<ContactFormView>());
    EXPECT_TRUE(overlay);
    overlay->setFrame(platform::Rect(0, 0, 375, 667));
    overlay->setAppearance(appearance);
    overlay->delegate = owner;
    overlay->solutionsBtn->setTitle(backTitle);
    overlay->setSupportOptions(std::move(options));
    // Only a Solutions title collapses. A Back title keeps the button even without solutions, as
    // BackStaysWithoutSolutions checks.
    if (!hasSolutions && backTitle == Constants::solutions()) overlay->hideSolutionsBtn();
    // Both layout passes run so the collection view has made its cells before tile() asks for
    // them.
    overlay->layoutIfNeeded();
    overlay->contactOptionsCollectionView->layoutIfNeeded();
    return overlay;
  }

  static std::shared_ptr<ContactCell> tile(ContactFormView& overlay, int item) {
    // Reads the cell for the item in section 0. A cell that is not a ContactCell gives null.
    return std::dynamic_pointer_cast<ContactCell>(
        overlay.contactOptionsCollectionView->cellForItem(platform::IndexPath::forItem(item, 0)));
  }

  std::shared_ptr<TarvikAppearance> appearance =
      std::make_shared<TarvikAppearance>(platform::Color::white(), platform::Color::white(), kTheme);
  std::shared_ptr<AskScreen> owner = std::make_shared<AskScreen>();
};

struct KindCase {
  std::string name;
  // A factory, so each parameterised run builds its own option object.
  std::function<std::shared_ptr<SupportOption>()> make;
  std::string title;
  std::string description;
  std::string button;
  std::string icon;
};

class ContactTiles : public ContactFormViewTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(ContactTiles, ATileShowsItsOptionInTheThemeColour) {
  const auto& kind = GetParam();
  auto overlay = show({kind.make()}, Constants::solutions());
  auto shown = tile(*overlay, 0);
  ASSERT_TRUE(shown);
  // Title, description, button text and icon depend on the option's kind. The colours come from
  // the theme, except the cell's own border, which stays the fixed border colour.
  EXPECT_EQ(shown->contactTypeBtn->title(), kind.title);
  EXPECT_EQ(shown->contactDescription->text(), kind.description);
  EXPECT_EQ(shown->contactBtn->title(), kind.button);
  ASSERT_TRUE(shown->contactTypeBtn->image());
  EXPECT_EQ(shown->contactTypeBtn->image()->name, kind.icon);
  EXPECT_TRUE(shown->contactTypeBtn->image()->isTemplate) << "drawn in the theme colour, not its own";
  EXPECT_EQ(shown->contactTypeBtn->tintColor, kTheme);
  EXPECT_EQ(shown->contactBtn->titleColor(), kTheme);
  EXPECT_EQ(shown->contactBtn->layer.borderColor, kTheme);
  EXPECT_EQ(shown->contentView()->layer.borderColor, Constants::borderColor);
}

// A custom option shows its own name as the title, an empty description, the generic Support
// button and the custom_contact icon.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ContactTiles,
    ::testing::Values(
        KindCase{"Email", [] { return std::make_shared<EmailOption>(); }, "Email",
                 "We will be in touch as soon as possible.", "Email Now", "icn_email"},
        KindCase{"Chat", [] { return std::make_shared<ChatOption>(); }, "Chat",
                 "Chat directly with a support agent.", "Chat Now", "icn_chat"},
        KindCase{"Community",
                 [] { return std::make_shared<CommunityOption>("https://community.example.com"); },
                 "Community", "Discuss with community.", "Ask Community", "icn_community"},
        KindCase{"Phone", [] { return std::make_shared<PhoneCallOption>("+15550100"); }, "Phone",
                 "Speak with a support agent Mon - Fri,\n 24 Hours. ", "Call Now", "icn_phone"},
        KindCase{"Custom", [] { return std::make_shared<CustomContactOption>("Partner desk"); },
                 "Partner desk", "", "Support", "custom_contact"}),
    [](const auto& info) { return info.param.name; });

TEST_F(ContactFormViewTest, TilesFollowTheListAndATapReportsThatOption) {
  auto overlay = show({std::make_shared<EmailOption>(), std::make_shared<ChatOption>(),
                       std::make_shared<CustomContactOption>("Partner desk")},
                      Constants::solutions());
  EXPECT_EQ(overlay->headerLabel->text(), "How would you like to contact us?");
  // Each tile's tag is its index in the list given.
  for (int item = 0; item < 3; ++item) EXPECT_EQ(tile(*overlay, item)->tag, item);
  // The option is reported both from its button and from a tap on the tile's content view, in the
  // order tapped.
  ASSERT_TRUE(drivers::tap(*tile(*overlay, 1)->contactBtn));
  ASSERT_TRUE(drivers::tap(*tile(*overlay, 2)->contentView()));
  EXPECT_THAT(owner->heard, ElementsAre("option Chat", "option Partner desk"));

  // A new list installs a new grid layout for its own count.
  const auto first = overlay->contactOptionsCollectionView->collectionViewLayout();
  // Replacing the list must install a new SupportOptionsLayout sized for the new count, here 1,
  // rather than reuse the old layout.
  overlay->setSupportOptions({std::make_shared<EmailOption>()});
  const auto second = std::dynamic_pointer_cast<SupportOptionsLayout>(
      overlay->contactOptionsCollectionView->collectionViewLayout());
  ASSERT_TRUE(second);
  EXPECT_NE(second, first);
  EXPECT_EQ(second->totalItemsCount, 1);
}

TEST_F(ContactFormViewTest, TheHeaderIsLightAndTheBackButtonBoldInEveryAppearanceGiven) {
  auto overlay =
      show({std::make_shared<EmailOption>(), std::make_shared<ChatOption>()}, Constants::solutions());
  // The default appearance gives the header the light face at 28 and the back button the bold face
  // at 16, both in HelveticaNeue.
  EXPECT_EQ(overlay->headerLabel->font, platform::Font::named("HelveticaNeue-Light", 28));
  EXPECT_EQ(overlay->solutionsBtn->titleLabel()->font, platform::Font::named("HelveticaNeue-Bold", 16));

  auto helvetica = std::make_shared<TarvikAppearance>(platform::Color::white(), platform::Color::white(),
                                                      kTheme, "Helvetica");
  overlay->setAppearance(helvetica);
  // Face names are built from the family: Helvetica gives Helvetica-Light and Helvetica-Bold, at
  // the same sizes.
  EXPECT_EQ(overlay->headerLabel->font, platform::Font::named("Helvetica-Light", 28));
  EXPECT_EQ(overlay->solutionsBtn->titleLabel()->font, platform::Font::named("Helvetica-Bold", 16));
  // The same family again still sets both.
  overlay->headerLabel->font.reset();
  overlay->solutionsBtn->titleLabel()->font.reset();
  overlay->setAppearance(helvetica);
  EXPECT_EQ(overlay->headerLabel->font, platform::Font::named("Helvetica-Light", 28));
  EXPECT_EQ(overlay->solutionsBtn->titleLabel()->font, platform::Font::named("Helvetica-Bold", 16));
}

TEST_F(ContactFormViewTest, TileFontsChangeOnlyWithTheFontFamily) {
  auto overlay = show({std::make_shared<EmailOption>()}, Constants::solutions());
  auto shown = tile(*overlay, 0);
  // With the default family the tile keeps the nib's fonts, so the title font stays unset.
  EXPECT_FALSE(shown->contactTypeBtn->titleLabel()->font) << "the default family keeps the nib's fonts";
  shown->setAppearance(std::make_shared<TarvikAppearance>(platform::Color::white(), platform::Color::white(),
                                                          kTheme, std::string("Georgia")));
  // Georgia gives Georgia-Bold both for the title at 18 and for the description at 14.
  EXPECT_EQ(shown->contactTypeBtn->titleLabel()->font, platform::Font::named("Georgia-Bold", 18));
  EXPECT_EQ(shown->contactDescription->font, platform::Font::named("Georgia-Bold", 14));
  EXPECT_FALSE(shown->contactBtn->titleLabel()->font) << "Georgia has no medium face";
  // Cleared so that any restyle would show. The next appearance changes only the colour, not the
  // family.
  shown->contactTypeBtn->titleLabel()->font.reset();
  shown->setAppearance(std::make_shared<TarvikAppearance>(platform::Color::white(), platform::Color::white(),
                                                          platform::Color::black(), std::string("Georgia")));
  EXPECT_FALSE(shown->contactTypeBtn->titleLabel()->font) << "the same family is not restyled";
}

struct BackCase {
  std::string name;
  std::string title;
  bool hasSolutions;
  bool collapsed;
  std::vector<std::string> heard;
};

class ContactBackButton : public ContactFormViewTest, public ::testing::WithParamInterface<BackCase> {};

TEST_P(ContactBackButton, LeadsBackToTheSolutionsOrThePreContactFormOrIsCollapsed) {
  const auto& back = GetParam();
  auto overlay =
      show({std::make_shared<EmailOption>(), std::make_shared<ChatOption>()}, back.title, back.hasSolutions);
  // Collapsed means three things at once: hidden, zero height and no bottom inset on the grid. A
  // collapsed button cannot be tapped, so drivers::tap returns false.
  EXPECT_EQ(overlay->solutionsBtn->hidden, back.collapsed);
  EXPECT_EQ(overlay->solutionsBtnHeightConstraint->constant == 0, back.collapsed);
  EXPECT_EQ(overlay->contactOptionsCollectionView->contentInset.bottom == 0, back.collapsed);
  EXPECT_EQ(drivers::tap(*overlay->solutionsBtn), !back.collapsed);
  EXPECT_EQ(owner->heard, back.heard);
}

// Only a Solutions title without solutions collapses the button. A Back title leads to the
// pre-contact form with or without solutions.
INSTANTIATE_TEST_SUITE_P(
    Titles, ContactBackButton,
    ::testing::Values(BackCase{"Solutions", "Solutions", true, false, {"solutions"}},
                      BackCase{"NoSolutions", "Solutions", false, true, {}},
                      BackCase{"BackToThePreContactForm", "Back", true, false, {"pre-contact form"}},
                      BackCase{"BackStaysWithoutSolutions", "Back", false, false, {"pre-contact form"}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace tarvik::views
