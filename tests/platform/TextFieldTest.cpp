/*
 * Tests TextField's order of delegate calls and control events, and the caret and composition
 * rules of its text buffer. Recorder logs each delegate call as a string. SetUp adds an
 * editingChanged action that logs "didChange" with the current text into the same list, so one
 * vector shows how delegate calls and control events interleave. Recorder's two flags make it call
 * back into the field from shouldChange and shouldEnd. This checks that a re-entrant setText or
 * resignFirstResponder neither loses the caret nor ends editing twice.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tarvik/drivers/Drivers.h"
#include "tarvik/platform/TextField.h"
#include "tarvik/platform/View.h"

namespace tarvik::platform {
namespace {

// A delegate that writes down every call, and can write the field's own text back into it from
// should-change, as the form cells do.
struct Recorder : TextFieldDelegate {
  std::vector<std::string> calls;
  bool writeBackOnChange = false;
  bool resignFromShouldEnd = false;

  bool textFieldShouldBeginEditing(TextField&) override {
    calls.push_back("shouldBegin");
    return true;
  }
  void textFieldDidBeginEditing(TextField&) override { calls.push_back("didBegin"); }
  bool textFieldShouldChangeCharacters(TextField& field, TextRange range, const std::string& text) override {
    // Logs location+length of the replaced range, then the inserted text; typing b after a gives
    // "shouldChange 1+0 'b'".
    calls.push_back("shouldChange " + std::to_string(range.location) + "+" + std::to_string(range.length) +
                    " '" + text + "'");
    if (writeBackOnChange) field.setText(std::string(field.text()));
    return true;
  }
  bool textFieldShouldEndEditing(TextField& field) override {
    calls.push_back("shouldEnd");
    if (resignFromShouldEnd) field.resignFirstResponder();
    return true;
  }
  void textFieldDidEndEditing(TextField& field) override { calls.push_back("didEnd '" + field.text() + "'"); }
  bool textFieldShouldReturn(TextField& field) override {
    calls.push_back("shouldReturn");
    // Resigning here is what makes shouldEnd and didEnd follow shouldReturn when Return is
    // pressed.
    field.resignFirstResponder();
    return true;
  }
};

class TextFieldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root->addSubview(field);
    field->delegate = recorder;
    field->addAction(ControlEvent::editingChanged,
                     [this] { recorder->calls.push_back("didChange '" + field->text() + "'"); });
  }
  std::shared_ptr<View> root = std::make_shared<View>(Rect(0, 0, 320, 480));
  std::shared_ptr<TextField> field = std::make_shared<TextField>(Rect(0, 0, 200, 30));
  std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
};

TEST_F(TextFieldTest, TypingCallsTheDelegateInThePlatformsOrder) {
  // drivers::type focuses the field, types each character and then ends editing, so the log closes
  // with shouldEnd and didEnd. typeCharacters leaves the field editing instead.
  ASSERT_TRUE(drivers::type(*field, "ab"));
  EXPECT_EQ(recorder->calls,
            (std::vector<std::string>{"shouldBegin", "didBegin", "shouldChange 0+0 'a'", "didChange 'a'",
                                      "shouldChange 1+0 'b'", "didChange 'ab'", "shouldEnd", "didEnd 'ab'"}));
  EXPECT_FALSE(field->isFirstResponder());
}

TEST_F(TextFieldTest, ReturnKeyEndsEditingThroughTheDelegate) {
  ASSERT_TRUE(drivers::typeCharacters(*field, "x"));
  recorder->calls.clear();
  ASSERT_TRUE(drivers::pressReturn(*field));
  EXPECT_EQ(recorder->calls, (std::vector<std::string>{"shouldReturn", "shouldEnd", "didEnd 'x'"}));
}

TEST_F(TextFieldTest, ResigningFromShouldEndEndsEditingOnce) {
  recorder->resignFromShouldEnd = true;
  ASSERT_TRUE(drivers::type(*field, "q"));
  EXPECT_EQ(std::count(recorder->calls.begin(), recorder->calls.end(), "didEnd 'q'"), 1);
  EXPECT_FALSE(field->isEditing());
}

TEST_F(TextFieldTest, WritingTheSameTextKeepsCaretAndComposition) {
  recorder->writeBackOnChange = true;
  ASSERT_TRUE(drivers::typeCharacters(*field, "ab"));
  // Setting the same text must leave caret and marked range untouched, so the following
  // composition starts at the caret after "ab".
  field->setText(std::string("ab"));
  ASSERT_TRUE(drivers::compose(*field, "k"));
  ASSERT_TRUE(drivers::compose(*field, "ka"));  // the input method replaces its own provisional text
  EXPECT_EQ(field->text(), "abka");
  // The marked range {2,2} covers the composed "ka" at positions 2–3, with the caret after it at
  // 4.
  EXPECT_EQ(field->buffer().markedRange(), (TextRange{2, 2}));
  EXPECT_EQ(field->buffer().caret(), 4u);
  // Committing clears the mark, so "!" is appended at position 4.
  drivers::commitComposition(*field);
  ASSERT_TRUE(drivers::typeCharacters(*field, "!"));
  EXPECT_EQ(field->text(), "abka!");
}

TEST_F(TextFieldTest, WritingAnotherTextMovesTheCaretToTheEnd) {
  ASSERT_TRUE(drivers::compose(*field, "ka"));
  // Different text drops the composition and puts the caret at the end, 5 for "hello".
  field->setText(std::string("hello"));
  EXPECT_FALSE(field->buffer().markedRange());
  EXPECT_EQ(field->buffer().caret(), 5u);
}

TEST_F(TextFieldTest, FocusMovesFromOneInputToAnother) {
  auto other = std::make_shared<TextField>();
  root->addSubview(other);
  ASSERT_TRUE(drivers::focus(*field));
  ASSERT_TRUE(drivers::focus(*other));
  EXPECT_FALSE(field->isFirstResponder());
  EXPECT_EQ(root->findFirstResponder(), other);
  ASSERT_FALSE(recorder->calls.empty());
  // Moving focus ends editing on the first field, whose text is still empty, so the delegate's
  // last call is didEnd ''.
  EXPECT_EQ(recorder->calls.back(), "didEnd ''");
  EXPECT_TRUE(root->endEditing(true));
  EXPECT_FALSE(other->isFirstResponder());
}

TEST_F(TextFieldTest, ADisabledFieldTakesNoTyping) {
  field->setEnabled(false);
  // Refused before shouldBegin, so a disabled field asks its delegate nothing.
  EXPECT_FALSE(drivers::type(*field, "a"));
  EXPECT_TRUE(recorder->calls.empty());
}

}  // namespace
}  // namespace tarvik::platform
