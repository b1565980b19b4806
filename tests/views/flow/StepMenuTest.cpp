// The step menu as a person sees it: the look of its tab titles, and which tab is marked as the flow moves
// from step to step.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tarvik/platform/Font.h"
#include "views/flow/FlowFixture.h"
#include "views/flow/MenuCell.h"

namespace tarvik::testing {
namespace {

using ::testing::ElementsAre;

const std::vector<std::string> kTabs{"ASK", "REVIEW", "COMPLETE"};

class StepMenuTest : public FlowFixture {
 protected:
  void startWith(const std::shared_ptr<TarvikAppearance>& appearance) {
    TarvikParams params({persona(7, "Buyer")}, settings);
    ::testing::internal::CaptureStdout();
    sdk = std::make_unique<TarvikSDK>(params);
    ::testing::internal::GetCapturedStdout();
    sdk->delegate = hostDelegate;
    sdk->startTarvik(host, appearance);
    drivers::advance(platform::ViewController::kTransitionDuration);
    ASSERT_TRUE(waitForForms());
  }

  // The title label of the tab reading `title`.
  [[nodiscard]] std::shared_ptr<platform::Label> tabTitle(const std::string& title) const {
    auto menu = flow.menu();
    if (!menu) return nullptr;
    menu->layoutIfNeeded();
    return drivers::findLabel(*menu, title);
  }

  // The titles of the tabs that show the highlight line, in menu order.
  [[nodiscard]] std::vector<std::string> highlightedTabs() const {
    std::vector<std::string> titles;
    auto menu = flow.menu();
    if (!menu) return titles;
    menu->layoutIfNeeded();
    for (int item = 0; item < menu->numberOfItems(0); ++item) {
      auto tab = std::dynamic_pointer_cast<views::MenuCell>(
          menu->cellForItem(platform::IndexPath::forItem(item, 0)));
      if (tab && !tab->highlightedLineView->isEffectivelyHidden() && tab->titleLabel->text()) {
        titles.push_back(*tab->titleLabel->text());
      }
    }
    return titles;
  }

  // The person asks a question; the flow moves on to the next step (Review when articles are found).
  bool askAndMoveOn(const std::string& step) {
    if (!flow.typeQuestion("My parcel never arrived") || !flow.press("Continue to Solutions")) return false;
    return drivers::waitUntil([&] { return flow.selectedStep() == step; }, support::kPatience);
  }
};

struct TabLookCase {
  const char* name;
  std::optional<std::string> family;
  bool defaultTheme;
  platform::Color titleColour;
  std::optional<std::string> titleFont;  // nothing: the tab keeps its own font
};

class StepMenuLookTest : public StepMenuTest, public ::testing::WithParamInterface<TabLookCase> {};

TEST_P(StepMenuLookTest, TabTitlesTakeTheAppearancesColourAndMediumFaceAtEleven) {
  const auto& c = GetParam();
  platform::Font::registerFont("Lato");
  platform::Font::registerFont("Lato-Medium");
  const platform::Color defaultTheme{42.0 / 255, 170.0 / 255, 0, 1};
  auto appearance = std::make_shared<TarvikAppearance>(
      platform::Color{0.1, 0.2, 0.3, 1}, platform::Color{0.9, 0.1, 0.1, 1},
      c.defaultTheme ? defaultTheme : platform::Color{0, 0, 1, 1}, c.family, c.titleColour);
  startWith(appearance);

  for (const auto& title : kTabs) {
    auto label = tabTitle(title);
    ASSERT_NE(label, nullptr) << title;
    EXPECT_EQ(label->textColor, c.titleColour) << title;
    if (c.titleFont) {
      EXPECT_EQ(label->font, platform::Font::named(*c.titleFont, 11)) << title;
    } else {
      EXPECT_FALSE(label->font && label->font->name.starts_with(c.family.value_or("?"))) << title;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Appearances, StepMenuLookTest,
                         ::testing::Values(TabLookCase{"DefaultFamily", std::nullopt, false,
                                                       platform::Color{1, 1, 0, 1}, "HelveticaNeue-Medium"},
                                           TabLookCase{"HostFamily", "Lato", false,
                                                       platform::Color{0.2, 0.2, 0.2, 1}, "Lato-Medium"},
                                           TabLookCase{"DefaultThemeKeepsTheTitleColour", "Lato", true,
                                                       platform::Color{1, 0, 0, 1}, "Lato-Medium"},
                                           TabLookCase{"FamilyWithoutMediumFace", "Georgia", false,
                                                       platform::Color{0, 1, 0, 1}, std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

// The host may change its appearance while the flow shows: the tabs take it at the next step, when the
// menu is built again.
TEST_F(StepMenuTest, MenuIsBuiltAgainWhenTheStepChanges) {
  auto appearance = std::make_shared<TarvikAppearance>();
  startWith(appearance);
  for (const auto& title : kTabs) {
    auto label = tabTitle(title);
    ASSERT_NE(label, nullptr) << title;
    EXPECT_EQ(label->textColor, platform::Color::white()) << title;
  }
  const platform::Color amber{1, 0.75, 0, 1};
  appearance->setNavigationBarTextColor(amber);
  service().setSearchMode(support::LoopbackService::SearchMode::None);

  ASSERT_TRUE(askAndMoveOn("COMPLETE"));
  for (const auto& title : kTabs) {
    auto label = tabTitle(title);
    ASSERT_NE(label, nullptr) << title;
    EXPECT_EQ(label->textColor, amber) << title;
  }
  EXPECT_THAT(highlightedTabs(), ElementsAre("COMPLETE"));
}

// A tap on a tab changes no step; the next step change marks the new step's tab alone.
TEST_F(StepMenuTest, OnlyTheTabOfTheStepShownIsMarkedAfterAStepChange) {
  startWith(std::make_shared<TarvikAppearance>());
  EXPECT_THAT(highlightedTabs(), ElementsAre("ASK"));
  auto menu = flow.menu();
  ASSERT_NE(menu, nullptr);
  ASSERT_TRUE(drivers::selectItem(*menu, platform::IndexPath::forItem(2, 0)));

  ASSERT_TRUE(askAndMoveOn("REVIEW"));
  EXPECT_THAT(highlightedTabs(), ElementsAre("REVIEW"));
}

}  // namespace
}  // namespace tarvik::testing
