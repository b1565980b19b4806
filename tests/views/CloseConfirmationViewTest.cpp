/*
 * Drives CloseConfirmationView through the library's test drivers. Each test loads the overlay
 * from its nib and makes AskScreen its delegate. It then advances the fake clock or taps buttons
 * and checks the labels and what the delegate heard. AskScreen keeps only a weak pointer to the
 * overlay, so it can record whether the countdown timer was still running when a delegate call
 * arrived without keeping the overlay alive. Parameterised suites cover taps at different times,
 * the sentences shown for each step, and the theme colour on the title and the counter.
 */
#include "views/confirmation/CloseConfirmationView.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "sdk/Constants.h"
#include "sdk/ObjectExtensions.h"
#include "tarvik/drivers/Drivers.h"
#include "tarvik/platform/Storyboard.h"
#include "views/LibraryResources.h"

namespace tarvik::views {
namespace {

using ::testing::ElementsAre;

// The ask screen's side: what it heard, and whether the countdown was already stopped then.
struct AskScreen : CloseConfirmationViewDelegate {
  // Weak, so the dropped-overlay test can watch the overlay expire. A strong pointer here would
  // keep it alive.
  std::weak_ptr<CloseConfirmationView> overlay;
  std::vector<std::string> heard;
  void doneBtnAction() override { record("done"); }
  void backToSolutionsAction() override { record("back"); }
  void record(const std::string& what) {
    const auto shown = overlay.lock();
    // The suffix is added only while the overlay still exists and its timer is set. A bare "done"
    // therefore means the countdown was stopped before the delegate was called.
    heard.push_back(what + (shown && shown->timer() ? " while counting" : ""));
  }
};

class CloseConfirmationViewTest : public ::testing::Test {
 protected:
  // Resources must be registered before show() loads any nib.
  void SetUp() override { registerLibraryResources(); }

  std::shared_ptr<CloseConfirmationView> show(
      MenuBarType menuType, std::optional<std::string> email = {},
      std::shared_ptr<TarvikAppearance> appearance = std::make_shared<TarvikAppearance>()) {
    // Loaded from its nib by class name, so the outlets the tests read are connected.
    auto overlay = platform::Nib::load<CloseConfirmationView>(className<CloseConfirmationView>());
    EXPECT_TRUE(overlay);
    overlay->setMenuType(menuType);
    overlay->delegate = owner;
    overlay->setAppearance(std::move(appearance));
    overlay->setFrame(platform::Rect(0, 0, 375, 667));
    overlay->setEmail(std::move(email));
    // Lets AskScreen reach the overlay's timer when it records a call.
    owner->overlay = overlay;
    return overlay;
  }

  std::shared_ptr<AskScreen> owner = std::make_shared<AskScreen>();
};

TEST_F(CloseConfirmationViewTest, CountsDownFromTheLoadAndClosesExactlyOnce) {
  auto overlay = show(MenuBarType::Review);
  std::vector<std::string> labels;
  // Eleven one-second steps. The label reads 10 after the first second and one less after each
  // following second, so it reads 0 after the eleventh, when done is reported.
  for (int second = 1; second <= 11; ++second) {
    drivers::advance(1);
    labels.push_back(overlay->counterLabel->text().value_or(""));
  }
  EXPECT_THAT(labels, ElementsAre("10", "9", "8", "7", "6", "5", "4", "3", "2", "1", "0"));
  EXPECT_THAT(owner->heard, ElementsAre("done")) << "the countdown stops before the close is asked";
  // Thirty more seconds bring no second close, and the counter stays at 0.
  drivers::advance(30);
  EXPECT_THAT(owner->heard, ElementsAre("done"));
  EXPECT_EQ(overlay->counterLabel->text(), "0");
}

struct TapCase {
  std::string name;
  double tapAfter;  // seconds
  std::string first;
  std::string expectedCounter;
  std::vector<std::string> heard;
};

class CloseConfirmationTaps : public CloseConfirmationViewTest,
                              public ::testing::WithParamInterface<TapCase> {};

TEST_P(CloseConfirmationTaps, DoneAndBackReportOnceAndNothingComesAfter) {
  const auto& tap = GetParam();
  auto overlay = show(MenuBarType::Complete, "ada@example.com");
  // After 7 seconds the counter reads 4 (10 at one second, then 9, 8, 7, 6, 5, 4), and the tap
  // freezes it there. After 12 seconds the countdown has already ended at 0.
  drivers::advance(tap.tapAfter);
  // Picks which button is tapped first; the other is tapped afterwards.
  auto& first = tap.first == "done" ? overlay->doneBtn : overlay->backToSolutionsBtn;
  auto& other = tap.first == "done" ? overlay->backToSolutionsBtn : overlay->doneBtn;
  // The first tap must reach a handler and must stop the timer at once.
  ASSERT_TRUE(drivers::tap(*first));
  EXPECT_FALSE(overlay->timer());
  // A repeat tap, and a tap on the other button, must report nothing further.
  drivers::tap(*first);
  drivers::tap(*other);
  drivers::advance(20);
  EXPECT_EQ(overlay->counterLabel->text(), tap.expectedCounter);
  EXPECT_EQ(owner->heard, tap.heard);
}

// After the countdown, a back tap still leaves only "done", because the close was already reported
// when the counter reached 0.
INSTANTIATE_TEST_SUITE_P(Taps, CloseConfirmationTaps,
                         ::testing::Values(TapCase{"DoneWhileCounting", 7, "done", "4", {"done"}},
                                           TapCase{"BackWhileCounting", 7, "back", "4", {"back"}},
                                           TapCase{"DoneAfterTheCountdown", 12, "done", "0", {"done"}},
                                           TapCase{"BackAfterTheCountdown", 12, "back", "0", {"done"}}),
                         [](const auto& info) { return info.param.name; });

TEST_F(CloseConfirmationViewTest, ShowsThePanelOfItsStepAndTheAddressToCheck) {
  auto overlay = show(MenuBarType::Complete, "ada@example.com");
  EXPECT_TRUE(overlay->solutionsContainerView->hidden);
  EXPECT_FALSE(overlay->messageContainerView->hidden);
  // The address is placed inside the sentence.
  EXPECT_EQ(overlay->checkEmailLabel->text(), "Please check ada@example.com for our email reply.");
  // Clearing the email and switching to Ask leave the sentence as it was and the message panel
  // shown.
  overlay->setEmail(std::nullopt);
  overlay->setMenuType(MenuBarType::Ask);
  EXPECT_EQ(overlay->checkEmailLabel->text(), "Please check ada@example.com for our email reply.");
  EXPECT_FALSE(overlay->messageContainerView->hidden);
  // Review swaps the panels: solutions shown, message hidden.
  overlay->setMenuType(MenuBarType::Review);
  EXPECT_FALSE(overlay->solutionsContainerView->hidden);
  EXPECT_TRUE(overlay->messageContainerView->hidden);
  const auto link = overlay->backToSolutionsBtn->attributedTitle();
  ASSERT_TRUE(link);
  // The link title keeps its trailing space and is underlined in the theme colour.
  EXPECT_EQ(link->string, "Back to solutions ");
  EXPECT_EQ(link->attributes.underlineStyle, platform::UnderlineStyle::single);
  EXPECT_EQ(link->attributes.foregroundColor, Constants::themeColor);
  // Both icons are template images, so they take the tint colour rather than their own.
  for (const auto& icon : {overlay->solutionImageView->image, overlay->messageImageView->image}) {
    ASSERT_TRUE(icon);
    EXPECT_TRUE(icon->isTemplate) << icon->name << " is drawn in the theme colour";
  }
}

// The texts a person sees: labels not hidden themselves nor inside a hidden view.
std::vector<std::string> shownTexts(platform::View& view) {
  // Depth-first, so texts come parent first and then in subview order. Labels with empty or absent
  // text are skipped.
  std::vector<std::string> texts;
  // A hidden view hides all of its descendants, so the walk stops here.
  if (view.hidden) return texts;
  if (auto label = dynamic_cast<platform::Label*>(&view); label && label->text() && !label->text()->empty())
    texts.push_back(*label->text());
  for (const auto& child : view.subviews()) {
    for (auto& text : shownTexts(*child)) texts.push_back(std::move(text));
  }
  return texts;
}

struct PanelCase {
  std::string name;
  MenuBarType menuType;
  std::vector<std::string> texts;
};

class CloseConfirmationPanels : public CloseConfirmationViewTest,
                                public ::testing::WithParamInterface<PanelCase> {};

TEST_P(CloseConfirmationPanels, EachStepShowsItsOwnSentenceAndTheCountdown) {
  auto overlay = show(GetParam().menuType, "ada@example.com");
  // One second in, so the counter reads 10.
  drivers::advance(1);
  // The hidden panel's sentences are absent, and only the Sent step shows the address.
  EXPECT_EQ(shownTexts(*overlay), GetParam().texts);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, CloseConfirmationPanels,
    ::testing::Values(
        PanelCase{"Solved",
                  MenuBarType::Review,
                  {"Solved!",
                   "We\u2019re happy you found the answer.\nWe will not be submitting a support\nticket "
                   "at this time.",
                   "CLOSING IN", "10"}},
        PanelCase{"Sent",
                  MenuBarType::Complete,
                  {"Message Sent", "Your question has been sent, and we have opened a support ticket.",
                   "Please check ada@example.com for our email reply.", "CLOSING IN", "10"}}),
    [](const auto& info) { return info.param.name; });

struct ThemeCase {
  std::string name;
  MenuBarType menuType;
  std::string title;
};

void PrintTo(const ThemeCase& c, std::ostream* os) {
  *os << c.name;
}

class CloseConfirmationTheme : public CloseConfirmationViewTest,
                               public ::testing::WithParamInterface<ThemeCase> {};

TEST_P(CloseConfirmationTheme, ThePanelsTitleAndTheCountdownShowTheThemeColour) {
  // Plum differs from the two white colours passed with it, so a label in plum can only have taken
  // the third argument.
  const platform::Color plum{0.5, 0.1, 0.4, 1};
  const auto white = platform::Color::white();
  auto overlay =
      show(GetParam().menuType, "ada@example.com", std::make_shared<TarvikAppearance>(white, white, plum));
  drivers::advance(1);
  for (const auto& text : {GetParam().title, std::string("10")}) {
    // Looks up each label by its text: the step's title, and the counter after one second.
    const auto label = drivers::findLabel(*overlay, text);
    ASSERT_NE(label, nullptr) << text;
    EXPECT_EQ(label->textColor, plum) << text;
  }
}

INSTANTIATE_TEST_SUITE_P(Steps, CloseConfirmationTheme,
                         ::testing::Values(ThemeCase{"Solved", MenuBarType::Review, "Solved!"},
                                           ThemeCase{"Sent", MenuBarType::Complete, "Message Sent"}),
                         [](const auto& info) { return info.param.name; });

TEST_F(CloseConfirmationViewTest, TheCountdownKeepsADroppedOverlayUntilItEnds) {
  std::weak_ptr<CloseConfirmationView> watch;
  {
    // The only strong pointer to the overlay goes out of scope at the end of this block.
    auto overlay = show(MenuBarType::Review);
    watch = overlay;
  }
  drivers::advance(5);
  // Five seconds in, the running countdown still keeps the overlay alive.
  EXPECT_FALSE(watch.expired());
  drivers::advance(6);
  // By eleven seconds, when the counter reaches 0 and done is reported, the overlay has been
  // released.
  EXPECT_TRUE(watch.expired());
  // Even with no one else holding the overlay, the close is reported exactly once.
  EXPECT_THAT(owner->heard, ElementsAre("done"));
}

}  // namespace
}  // namespace tarvik::views
