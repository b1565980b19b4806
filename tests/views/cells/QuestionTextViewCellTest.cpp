/*
 * Drives the multi-line question row through the ask screen's set-up and simulated typing. It
 * checks the row's character counter, its tick or cross mark, its border colour and what it
 * reports to the delegate. configure applies the delegate, stored text, mandatory flag,
 * initialSetup, row and appearance in that order, and the stored text is validated during that
 * set-up. Typing clears the mark and validates again only after a pause, with time moved forward
 * by the drivers' advance calls. Reports go to a TextCellRecorder, which writes each one as a line
 * tagged with the row.
 */
#include "views/cells/QuestionTextViewCell.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "sdk/Constants.h"
#include "sdk/ObjectExtensions.h"
#include "tarvik/drivers/Drivers.h"
#include "tarvik/platform/MainQueue.h"
#include "tarvik/platform/Storyboard.h"
#include "views/LibraryResources.h"
#include "views/cells/TextCellRecorder.h"

namespace tarvik::views {
namespace {

using platform::IndexPath;
using ::testing::ElementsAre;

// The expected cross colour for the border; a tick keeps the normal border colour from the
// constants.
constexpr platform::Color kRed{1, 0, 0, 1};
// The row handed to the cell, which the recorder writes as "1.0".
constexpr IndexPath kRow{1, 0};

class QuestionTextViewCellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Delayed validations wait on the main queue, so it is reset before and after each test to
    // keep one test's pending work out of the next.
    platform::MainQueue::main().reset();
    registerLibraryResources();
    cell = platform::Nib::load<QuestionTextViewCell>(className<QuestionTextViewCell>());
    ASSERT_NE(cell, nullptr);
  }
  void TearDown() override { platform::MainQueue::main().reset(); }

  // The ask screen hands out the row: delegate, stored text, mandatory flag, set-up, row, appearance.
  void configure(std::optional<std::string> text, bool mandatory = true) {
    cell->delegate = recorder;
    cell->inputText = std::move(text);
    cell->isMandatoryField = mandatory;
    cell->initialSetup();
    cell->setIndexPath(kRow);
    cell->setAppearance(std::make_shared<TarvikAppearance>());
  }

  // "tick", "cross" or "none".
  [[nodiscard]] std::string mark() const {
    // A shown mark with the tick icon's name reads "tick", any other image reads "cross", and a
    // shown mark without an image reads "no image", so a missing image cannot pass as either.
    if (cell->tickImageView->hidden) return "none";
    const auto& image = cell->tickImageView->image;
    return image ? (image->name == Constants::tickIconName ? "tick" : "cross") : "no image";
  }
  [[nodiscard]] std::string counter() const { return cell->minCharactersLabel->text().value_or(""); }

  std::shared_ptr<QuestionTextViewCell> cell;
  std::shared_ptr<TextCellRecorder> recorder = std::make_shared<TextCellRecorder>();
};

// One stored text, with the counter, mark and placeholder state expected for it.
struct CounterCase {
  std::string name;
  std::string text;
  std::string counter;
  std::string mark;
  bool placeholderShown;
};

class QuestionTextViewCellCounterTest : public QuestionTextViewCellTest,
                                        public ::testing::WithParamInterface<CounterCase> {};

// The border turns red for every invalid stored text, and the placeholder and the counter swap so
// that exactly one of them is visible.
TEST_P(QuestionTextViewCellCounterTest, CountsTrimmedGraphemesAndValidatesTheStoredText) {
  configure(GetParam().text);
  EXPECT_EQ(counter(), GetParam().counter);
  EXPECT_EQ(mark(), GetParam().mark);
  EXPECT_EQ(cell->questionTextView->layer.borderColor,
            GetParam().mark == "tick" ? Constants::borderColor : kRed);
  EXPECT_EQ(cell->textViewPlaceholderLabel->hidden, !GetParam().placeholderShown);
  EXPECT_EQ(cell->minCharactersLabel->hidden, GetParam().placeholderShown);
}

// From the cases: the minimum is 10 characters, counted after trimming blanks and line breaks at
// the ends, as grapheme clusters rather than code points. Below the minimum the counter reads "N
// more characters required", with "character" singular at 1; from 10 up it reads "(Characters:
// N)". The placeholder shows only for an empty text, not for blanks.
INSTANTIATE_TEST_SUITE_P(
    Texts, QuestionTextViewCellCounterTest,
    ::testing::Values(
        CounterCase{"Empty", "", "10 more characters required", "cross", true},
        CounterCase{"OnlyBlanks", "   ", "10 more characters required", "cross", false},
        CounterCase{"OneShort", "123456789", "1 more character required", "cross", false},
        CounterCase{"TwoShort", "12345678", "2 more characters required", "cross", false},
        CounterCase{"ExactlyTheMinimum", "1234567890", "(Characters: 10)", "tick", false},
        CounterCase{"BlanksAroundDoNotCount", "  abcdefghi  ", "1 more character required", "cross", false},
        CounterCase{"LineBreaksAroundDoNotCount", "\n\nabcdefghi\n", "1 more character required", "cross",
                    false},
        CounterCase{"BlanksBetweenWordsCount", "ab cd ef gh", "(Characters: 11)", "tick", false},
        // A thumb with a skin tone is one character made of two code points.
        CounterCase{"EmojiWithModifiers",
                    "👍🏽👍🏽👍🏽👍🏽👍🏽👍🏽👍🏽👍🏽👍🏽",
                    "1 more character required", "cross", false},
        CounterCase{"FamilyEmojiJoined",
                    "👨‍👩‍👧👨‍👩‍👧👨‍👩‍👧👨‍👩‍👧👨‍👩‍👧👨‍👩‍👧👨‍👩‍👧👨‍👩‍👧👨‍👩‍👧👨"
                    "‍"
                    "👩"
                    "‍👧",
                    "(Characters: 10)", "tick", false},
        CounterCase{"CombiningMarksCountOnce",
                    "e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301",
                    "1 more character required", "cross", false}),
    [](const auto& info) { return info.param.name; });

// With no stored text the row shows its placeholder and no mark. A row that is not mandatory still
// counts, so three letters leave 7 required, but it never marks, even after typing and a pause.
TEST_F(QuestionTextViewCellTest, ARowWithoutStoredTextOrNotMandatoryShowsNoMarkButKeepsItsCounter) {
  configure(std::nullopt);
  EXPECT_EQ(mark(), "none");
  EXPECT_FALSE(cell->textViewPlaceholderLabel->hidden);

  configure("abc", false);
  EXPECT_EQ(mark(), "none");
  EXPECT_EQ(counter(), "7 more characters required");
  ASSERT_TRUE(drivers::typeCharacters(*cell->questionTextView, "d"));
  drivers::advance(1);
  EXPECT_EQ(mark(), "none");
  EXPECT_EQ(cell->questionTextView->layer.borderColor, Constants::borderColor);
}

// Each key is followed by 0.6 s, which is short of the wait, so the wait restarts. After the fifth
// key, 0.69 s shows nothing and 0.71 s shows the mark, so the wait is about 0.7 s. Five letters
// are below the minimum, hence the cross.
TEST_F(QuestionTextViewCellTest, ValidatesOnlyWhenThePersonPausesAndEachKeystrokeRestartsTheWait) {
  configure(std::nullopt);
  ASSERT_TRUE(drivers::focus(*cell->questionTextView));
  for (const char* key : {"a", "b", "c", "d", "e"}) {
    ASSERT_TRUE(drivers::typeCharacters(*cell->questionTextView, key));
    drivers::advance(0.6);
    EXPECT_EQ(mark(), "none");
  }
  drivers::advance(0.09);
  EXPECT_EQ(mark(), "none");
  drivers::advance(0.02);
  EXPECT_EQ(mark(), "cross");
  EXPECT_EQ(cell->questionTextView->layer.borderColor, kRed);

  // The counter updates on each keystroke even though the mark stays cleared until the next pause.
  ASSERT_TRUE(drivers::typeCharacters(*cell->questionTextView, "fghij"));  // the mark goes while typing
  EXPECT_EQ(mark(), "none");
  EXPECT_EQ(counter(), "(Characters: 10)");
  drivers::advance(0.7);
  EXPECT_EQ(mark(), "tick");
}

TEST_F(QuestionTextViewCellTest, EndingEditingCancelsThePendingValidation) {
  configure(std::nullopt);
  // drivers::type ends editing after typing. The five-second advance shows that ending cancelled
  // the validation scheduled by the last key.
  ASSERT_TRUE(drivers::type(*cell->questionTextView, "abc"));
  drivers::advance(5);
  EXPECT_EQ(mark(), "none");
}

TEST_F(QuestionTextViewCellTest, ReportsTrimmedChangesAndTheUntrimmedEndWithItsRow) {
  configure(std::nullopt);
  // Each of the six keys gives one change report carrying the trimmed text: blanks alone trim to
  // '', and trailing blanks leave 'hi'. The end report and the stored inputText keep the text
  // untrimmed.
  ASSERT_TRUE(drivers::type(*cell->questionTextView, "  hi  "));
  EXPECT_THAT(recorder->reports,
              ElementsAre("start 1.0", "change '' 1.0", "change '' 1.0", "change 'h' 1.0", "change 'hi' 1.0",
                          "change 'hi' 1.0", "change 'hi' 1.0", "end '  hi  ' 1.0"));
  EXPECT_EQ(cell->inputText, "  hi  ");
}

TEST_F(QuestionTextViewCellTest, BeginningToEditAStoredTextShowsItsMarkAtOnce) {
  configure(std::nullopt);
  cell->inputText = "long enough text";
  // Focusing validates the stored text straight away, with no pause.
  ASSERT_TRUE(drivers::focus(*cell->questionTextView));
  EXPECT_EQ(mark(), "tick");
  cell->inputText = "short";
  // The shorter stored text is checked on that call, so the cross replaces the tick.
  cell->setIndexPath(kRow);  // the same row again validates again
  EXPECT_EQ(mark(), "cross");
}

TEST_F(QuestionTextViewCellTest, TypingInTheMiddleAndComposingKeepTheirPlaceWhileTheRowWritesItsCopyBack) {
  configure("helo world");
  auto& box = *cell->questionTextView;
  // Inserting at caret 3 of "helo world" gives "hello world" with the caret at 4, just after the
  // new letter. Writing the text back must not move the caret to the end.
  ASSERT_TRUE(drivers::placeCaret(box, 3));
  ASSERT_TRUE(drivers::typeCharacters(box, "l"));
  EXPECT_EQ(box.text(), "hello world");
  EXPECT_EQ(box.buffer().caret(), 4u);

  ASSERT_TRUE(drivers::placeCaret(box, 5));
  // Composing "ka" at 5 shows it in the text with marked range {5, 2}. After committing, "!" lands
  // right after it, and inputText follows the box.
  ASSERT_TRUE(drivers::compose(box, "k"));
  ASSERT_TRUE(drivers::compose(box, "ka"));
  EXPECT_EQ(box.text(), "helloka world");
  EXPECT_EQ(box.buffer().markedRange(), (platform::TextRange{5, 2}));
  drivers::commitComposition(box);
  ASSERT_TRUE(drivers::typeCharacters(box, "!"));
  EXPECT_EQ(box.text(), "helloka! world");
  EXPECT_EQ(cell->inputText, "helloka! world");
}

TEST_F(QuestionTextViewCellTest, ATouchOnTheRowOutsideTheBoxPutsTheKeyboardAway) {
  configure(std::nullopt);
  ASSERT_TRUE(drivers::typeCharacters(*cell->questionTextView, "abc"));
  // Touching the content view outside the box resigns the keyboard and sends an end report with
  // the typed text.
  ASSERT_TRUE(drivers::touch(*cell->contentView()));
  EXPECT_FALSE(cell->questionTextView->isFirstResponder());
  ASSERT_FALSE(recorder->reports.empty());
  EXPECT_EQ(recorder->reports.back(), "end 'abc' 1.0");
}

// The appearance's family gives 16-point faces for the box and the placeholder and a 10-point face
// for the counter. An unknown family leaves the previous faces in place.
TEST_F(QuestionTextViewCellTest, TakesTheFacesTheAppearancesFamilyHas) {
  auto georgia = std::make_shared<TarvikAppearance>();
  georgia->fontFamilyName = "Georgia";
  cell->setAppearance(georgia);
  EXPECT_EQ(cell->questionTextView->font, platform::Font::named("Georgia", 16));
  EXPECT_EQ(cell->textViewPlaceholderLabel->font, platform::Font::named("Georgia", 16));
  EXPECT_EQ(cell->minCharactersLabel->font, platform::Font::named("Georgia", 10));
  georgia->fontFamilyName = "NoSuchFamily";
  cell->setAppearance(georgia);
  EXPECT_EQ(cell->minCharactersLabel->font, platform::Font::named("Georgia", 10));
}

}  // namespace
}  // namespace tarvik::views
