/*
 * Tests TextView's delegate order, refused edits, link taps, scroll reporting and composition.
 * Recorder logs every call into one ordered list. It refuses any change whose text is "#", resigns
 * from shouldEnd, and answers the URL check with allowLinks, so each test reads its outcome from
 * that list. Unlike the text field tests, changes are reported through the delegate's
 * textViewDidChange rather than a control action.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tarvik/drivers/Drivers.h"
#include "tarvik/platform/Application.h"
#include "tarvik/platform/TextView.h"

namespace tarvik::platform {
namespace {

struct Recorder : TextViewDelegate {
  std::vector<std::string> calls;
  bool allowLinks = true;

  bool textViewShouldBeginEditing(TextView&) override {
    calls.push_back("shouldBegin");
    return true;
  }
  void textViewDidBeginEditing(TextView&) override { calls.push_back("didBegin"); }
  bool textViewShouldChangeText(TextView&, TextRange, const std::string& text) override {
    calls.push_back("shouldChange '" + text + "'");
    return text != "#";  // the delegate can refuse an edit
  }
  void textViewDidChange(TextView& view) override { calls.push_back("didChange '" + view.text() + "'"); }
  bool textViewShouldEndEditing(TextView& view) override {
    calls.push_back("shouldEnd");
    view.resignFirstResponder();  // as the question cell does
    return true;
  }
  void textViewDidEndEditing(TextView&) override { calls.push_back("didEnd"); }
  bool textViewShouldInteractWithURL(TextView&, const std::string& url, TextRange) override {
    calls.push_back("link " + url);
    return allowLinks;
  }
  void scrollViewDidScroll(ScrollView&) override { calls.push_back("didScroll"); }
};

class TextViewTest : public ::testing::Test {
 protected:
  void SetUp() override { view->delegate = recorder; }
  std::shared_ptr<TextView> view = std::make_shared<TextView>(Rect(0, 0, 300, 100));
  std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
};

TEST_F(TextViewTest, TypingCallsTheDelegateInThePlatformsOrder) {
  // "#" is asked about but refused, so no didChange follows it and the final text is "ab".
  ASSERT_TRUE(drivers::type(*view, "a#b"));
  EXPECT_EQ(recorder->calls,
            (std::vector<std::string>{"shouldBegin", "didBegin", "shouldChange 'a'", "didChange 'a'",
                                      "shouldChange '#'", "shouldChange 'b'", "didChange 'ab'", "shouldEnd",
                                      "didEnd"}));
}

TEST_F(TextViewTest, ALinkTapOpensTheURLUnlessTheDelegateKeepsIt) {
  view->isEditable = false;
  TextAttributes linked;
  linked.link = "https://example.com/a";
  view->setAttributedText(AttributedString{"Article", linked});
  EXPECT_FALSE(drivers::tapLink(*view, "https://example.com/other"));
  // When the delegate allows the link, Application::shared records the URL as opened. When it
  // refuses, it is still asked but nothing opens, so only one URL is recorded.
  EXPECT_TRUE(drivers::tapLink(*view, "https://example.com/a"));
  recorder->allowLinks = false;
  EXPECT_FALSE(drivers::tapLink(*view, "https://example.com/a"));
  EXPECT_EQ(Application::shared().openedURLs(), std::vector<std::string>{"https://example.com/a"});
  EXPECT_EQ(recorder->calls,
            (std::vector<std::string>{"link https://example.com/a", "link https://example.com/a"}));
}

TEST_F(TextViewTest, OnlyADragReportsScrolling) {
  // Setting the offset from code reports no scroll; only the driver's drag does, adding 10 to 40
  // for 50.
  view->setContentOffset(Point{0, 40});
  EXPECT_TRUE(recorder->calls.empty());
  ASSERT_TRUE(drivers::drag(*view, 10));
  EXPECT_EQ(recorder->calls, std::vector<std::string>{"didScroll"});
  EXPECT_EQ(view->contentOffset().y, 50);
}

TEST_F(TextViewTest, AcceptsACompositionAndCommitsItWhereTheCaretWas) {
  ASSERT_TRUE(drivers::typeCharacters(*view, "ab"));
  // The caret goes after "a", so the composition lands between a and b: "a" + "ka" + "b" = "akab",
  // marked range {1,2}.
  ASSERT_TRUE(drivers::placeCaret(*view, 1));
  ASSERT_TRUE(drivers::compose(*view, "k"));
  ASSERT_TRUE(drivers::compose(*view, "ka"));  // the input method replaces its own provisional text
  EXPECT_EQ(view->text(), "akab");
  EXPECT_EQ(view->buffer().markedRange(), (TextRange{1, 2}));
  ASSERT_FALSE(recorder->calls.empty());
  EXPECT_EQ(recorder->calls.back(), "didChange 'akab'");
  view->setText(std::string("akab"));  // the same text written back from code changes nothing
  EXPECT_EQ(view->buffer().markedRange(), (TextRange{1, 2}));
  drivers::commitComposition(*view);
  EXPECT_FALSE(view->buffer().markedRange());
  // After the commit the caret stays at the end of "ka" (3), so "!" goes in before "b", giving
  // "aka!b".
  ASSERT_TRUE(drivers::typeCharacters(*view, "!"));
  EXPECT_EQ(view->text(), "aka!b");
}

}  // namespace
}  // namespace tarvik::platform
