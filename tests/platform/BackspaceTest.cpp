/*
 * Checks that one backspace in a TextField or TextView removes exactly one user-perceived
 * character: combining marks, flag pairs, skin tones, joined emoji, Hangul jamo and CRLF each go
 * whole. Further tests delete at a caret inside the text, show a caret snapping before a letter
 * with its accent, and remove broken UTF-8 written by a host as one unit. isUTF8 and
 * userPerceivedCharacterCount check after every press that the text stays valid and shrinks by
 * one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "tarvik/drivers/Drivers.h"
#include "tarvik/platform/TextField.h"
#include "tarvik/platform/TextView.h"
#include "tarvik/platform/View.h"
#include "viewmodel/CharacterCount.h"

namespace tarvik::platform {
namespace {

// nlohmann's dump throws on invalid UTF-8, and catching that exception turns it into false.
bool isUTF8(const std::string& text) {
  try {
    (void)nlohmann::json(text).dump();
    return true;
  } catch (const nlohmann::json::exception&) {
    return false;
  }
}

struct BackspaceCase {
  std::string name;
  std::string typed;
  std::string left;  // after one backspace at the end
};

// Lets gtest name a failing case instead of printing its raw bytes.
void PrintTo(const BackspaceCase& c, std::ostream* out) {
  *out << c.name;
}

// Fields and text views edit through the same buffer; each case runs on both.
class Backspace : public ::testing::TestWithParam<BackspaceCase> {
 protected:
  void SetUp() override {
    root->addSubview(field);
    root->addSubview(textView);
  }
  std::shared_ptr<View> root = std::make_shared<View>(Rect(0, 0, 320, 480));
  std::shared_ptr<TextField> field = std::make_shared<TextField>(Rect(0, 0, 200, 30));
  std::shared_ptr<TextView> textView = std::make_shared<TextView>(Rect(0, 40, 200, 100));
};

TEST_P(Backspace, RemovesWhatAPersonSeesAsOneCharacter) {
  const auto& c = GetParam();
  ASSERT_TRUE(drivers::typeCharacters(*field, c.typed));
  ASSERT_TRUE(drivers::deleteBackward(*field));
  EXPECT_EQ(field->text(), c.left);

  ASSERT_TRUE(drivers::typeCharacters(*textView, c.typed));
  ASSERT_TRUE(drivers::deleteBackward(*textView));
  EXPECT_EQ(textView->text(), c.left);
}

// Two combining marks go with their letter, leaving "x". Four regional indicators form two flags,
// so one press removes only the second pair. A letter with a skin tone, a ZWJ sequence, three jamo
// and CRLF each count as a single character.
INSTANTIATE_TEST_SUITE_P(
    Characters, Backspace,
    ::testing::Values(BackspaceCase{"PlainLetter", "ab", "a"},
                      BackspaceCase{"PrecomposedAccent", "caf\u00e9", "caf"},
                      BackspaceCase{"LetterWithCombiningAccent", "cafe\u0301", "caf"},
                      BackspaceCase{"LetterWithTwoCombiningMarks", "xa\u0308\u0301", "x"},
                      BackspaceCase{"Flag", "ok\U0001F1E9\U0001F1EA", "ok"},
                      BackspaceCase{"SecondOfTwoFlags", "\U0001F1E9\U0001F1EA\U0001F1EB\U0001F1F7",
                                    "\U0001F1E9\U0001F1EA"},
                      BackspaceCase{"EmojiWithSkinTone", "a\U0001F44D\U0001F3FD", "a"},
                      BackspaceCase{"EmojiJoinedByZeroWidthJoiner", "a\U0001F469\u200D\U0001F4BB", "a"},
                      BackspaceCase{"HangulSyllableOfJamo", "a\u1112\u1161\u11AB", "a"},
                      BackspaceCase{"CarriageReturnLineFeed", "a\r\n", "a"}),
    [](const auto& info) { return info.param.name; });

TEST_F(Backspace, EachPressRemovesOneCountedCharacterAndLeavesUTF8) {
  // The text mixes precomposed and combining accents, a flag, a joined emoji and a mark on a plain
  // letter, and it is deleted press by press down to empty.
  const std::string typed = "Re\u0301sume\u0301 \U0001F1EB\U0001F1F7 \U0001F469\u200D\U0001F4BB ok\u0301";
  ASSERT_TRUE(drivers::typeCharacters(*textView, typed));
  auto count = viewmodel::userPerceivedCharacterCount(textView->text());
  while (!textView->text().empty()) {
    ASSERT_TRUE(drivers::deleteBackward(*textView));
    ASSERT_TRUE(isUTF8(textView->text())) << textView->text();
    // Each press must lower the count by exactly one from the previous press, not merely shrink
    // the byte length.
    ASSERT_EQ(viewmodel::userPerceivedCharacterCount(textView->text()), count - 1) << textView->text();
    count = viewmodel::userPerceivedCharacterCount(textView->text());
  }
}

TEST_F(Backspace, AtACaretInsideTheTextRemovesTheWholeCharacterBeforeIt) {
  const std::string flag = "\U0001F1E9\U0001F1EA";
  ASSERT_TRUE(drivers::typeCharacters(*field, "a" + flag + "e\u0301z"));
  // placeCaret takes a byte offset: the flag is two four-byte indicators, so 1 + 8 = 9 puts the
  // caret right after it. Deleting there removes the whole flag and leaves the caret at 1.
  ASSERT_TRUE(drivers::placeCaret(*field, 1 + flag.size()));
  ASSERT_TRUE(drivers::deleteBackward(*field));
  EXPECT_EQ(field->text(), "ae\u0301z");
  EXPECT_EQ(field->buffer().caret(), 1u);

  // A caret asked for between a letter and its accent sits before the letter: the pair stays whole.
  ASSERT_TRUE(drivers::placeCaret(*field, 2));
  // Offset 2 falls between e and its combining acute, so the caret snaps back to 1. The next
  // backspace then removes "a" and leaves the accented e whole.
  EXPECT_EQ(field->buffer().caret(), 1u);
  ASSERT_TRUE(drivers::deleteBackward(*field));
  EXPECT_EQ(field->text(), "e\u0301z");
}

// Text a host wrote that is no UTF-8: a broken sequence shows as one replacement character and goes as
// one, and what came before it stays whole.
TEST_F(Backspace, ABrokenSequenceGoesAsOneCharacterAndTheTextBeforeItStaysWhole) {
  // Each text ends in a truncated or stray sequence: a three-byte lead with one continuation, a
  // lone 0xFF, a continuation byte after é, a two-byte lead cut short, and a four-byte character
  // missing its last byte. One press removes only that tail.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"ok\xE2\x82", "ok"},
      {"a\xFF", "a"},
      {"\xC3\xA9\x80", "\xC3\xA9"},
      {"e\xCC", "e"},
      {"\xF0\x9F\x87\xA9\xF0\x9F\x87", "\xF0\x9F\x87\xA9"},
  };
  for (const auto& [written, left] : cases) {
    field->setText(written);
    ASSERT_TRUE(drivers::deleteBackward(*field));
    EXPECT_EQ(field->text(), left);
    EXPECT_TRUE(isUTF8(field->text()));
    ASSERT_TRUE(drivers::endEditing(*field));
  }
}

}  // namespace
}  // namespace tarvik::platform
