/*
 * Checks the SDK's helpers: byte sizes as text, email validation, substring counting and trimming,
 * URL request building, context merging, class names, image lookup, and portrait detection from
 * orientation and shape. The orientation cases write the current device orientation and main
 * screen bounds, which are process-wide, before each check.
 */
#include <gtest/gtest.h>

#include <map>

#include "sdk/DictionaryExtensions.h"
#include "sdk/NumberExtensions.h"
#include "sdk/ObjectExtensions.h"
#include "sdk/StringExtensions.h"
#include "sdk/ViewControllerExtensions.h"
#include "tarvik/platform/Device.h"
#include "tarvik/platform/ViewController.h"

namespace tarvik {
namespace {

struct SizeCase {
  std::int64_t bytes;
  const char* text;
};

class SizeStrTest : public ::testing::TestWithParam<SizeCase> {};

TEST_P(SizeStrTest, OneDecimalInTheUnitThatFitsAfterRounding) {
  EXPECT_EQ(sizeStr(GetParam().bytes), GetParam().text);
}

// Sizes are divided by 1024 and printed with one decimal, switching to MB once the KB figure would
// round to 1024.0. So 1048524 bytes is 1023.949 KB and prints 1023.9 KB, while 1048575 bytes is
// 1023.999 KB and prints 1.0 MB; there is no unit above MB.
INSTANTIATE_TEST_SUITE_P(Sizes, SizeStrTest,
                         ::testing::Values(SizeCase{0, "0.0 KB"}, SizeCase{52, "0.1 KB"},
                                           SizeCase{256, "0.3 KB"}, SizeCase{1536, "1.5 KB"},
                                           SizeCase{1048524, "1023.9 KB"}, SizeCase{1048575, "1.0 MB"},
                                           SizeCase{1048576, "1.0 MB"}, SizeCase{10485760, "10.0 MB"},
                                           SizeCase{1073741824, "1024.0 MB"}));

TEST(NumberExtensionsTest, MegabytesAreNotRounded) {
  // mb is the unrounded quotient of bytes by 1048576, so 5242880 gives exactly 5.0 and one byte
  // over 1 MB stays above 1.0.
  EXPECT_DOUBLE_EQ(mb(5242880), 5.0);
  EXPECT_GT(mb(1048577), 1.0);
}

struct EmailCase {
  const char* text;
  bool valid;
};

class IsValidEmailTest : public ::testing::TestWithParam<EmailCase> {};

// The pattern must match the whole text, so a leading or trailing blank fails.
TEST_P(IsValidEmailTest, MatchesTheWholeText) {
  EXPECT_EQ(isValidEmail(GetParam().text), GetParam().valid);
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, IsValidEmailTest,
    ::testing::Values(EmailCase{"first.last+tag@mail.example.co.uk", true}, EmailCase{"a_b%c-d@x-y.io", true},
                      EmailCase{"a@b.c", false}, EmailCase{"a@b.cd", true}, EmailCase{" a@b.cd", false},
                      EmailCase{"a@b.cd ", false}, EmailCase{"a@b.c1", false}, EmailCase{"ab.cd", false},
                      EmailCase{"@b.cd", false}, EmailCase{"a@.cd", false}, EmailCase{"a@b@c.de", false},
                      EmailCase{"a@b.", false}, EmailCase{"", false}, EmailCase{"ä@b.cd", false}));

TEST(IsValidEmailTest, AVeryLongAddressWithADotRunIsRejected) {
  // A 400,001-character input with a long run of dots must still return, and must return false.
  EXPECT_FALSE(isValidEmail(std::string(200000, 'a') + "@" + std::string(200000, '.')));
}

TEST(StringExtensionsTest, Occurrences) {
  // Occurrences are counted without overlap, so aa appears once in aaa.
  EXPECT_EQ(numberOfOccurencesCount("a>b>c", ">"), 2u);
  EXPECT_EQ(numberOfOccurencesCount("aaa", "aa"), 1u);
  EXPECT_EQ(numberOfOccurencesCount("abc", "::"), 0u);
  EXPECT_TRUE(containsSubString("Billing::Refunds", "::"));
  EXPECT_FALSE(containsSubString("abc", "B"));
  // An empty needle is not reported as contained.
  EXPECT_FALSE(containsSubString("abc", ""));
}

TEST(StringExtensionsTest, LastStringTrimsBlanksButNotLineBreaks) {
  // containsLastString trims spaces, tabs and no-break spaces before checking the ending, but
  // keeps a trailing line break, so Billing >\n does not end with >.
  EXPECT_TRUE(containsLastString("Billing > ", ">"));
  EXPECT_TRUE(containsLastString("Billing >\t\u00a0", ">"));
  EXPECT_FALSE(containsLastString("Billing >\n", ">"));
  EXPECT_FALSE(containsLastString("Billing", ">"));
  // trimmingBlanks also drops the ideographic space U+3000, while trimmingWhitespaceAndNewlines
  // drops line breaks as well.
  EXPECT_EQ(trimmingBlanks("\u3000 a b \t"), "a b");
  EXPECT_EQ(trimmingWhitespaceAndNewlines("\n  question \r\n"), "question");
}

TEST(StringExtensionsTest, UrlRequests) {
  EXPECT_FALSE(loadURLRequest(""));
  // Empty text, an unescaped space or a bad percent escape yield no request, while a URL with
  // query and fragment is accepted and about:blank keeps its text as the request URL.
  EXPECT_FALSE(loadURLRequest("has space"));
  EXPECT_FALSE(loadURLRequest("bad%zz"));
  ASSERT_TRUE(loadURLRequest("https://example.com/a?b=c%20d#e"));
  EXPECT_EQ(loadURLRequest("about:blank")->url, "about:blank");
}

TEST(DictionaryExtensionsTest, ArgumentWins) {
  Context receiver = {{"a", 1}, {"b", 2}};
  // On duplicate keys the argument's value replaces the receiver's, keys found only in the
  // receiver stay, and merging an empty object changes nothing.
  merge(receiver, Context{{"b", 3}, {"c", 4}});
  EXPECT_EQ(receiver, (Context{{"a", 1}, {"b", 3}, {"c", 4}}));
  merge(receiver, Context::object());
  EXPECT_EQ(receiver.size(), 3u);

  std::map<std::string, int> map{{"a", 1}};
  // The same merge works for a std::map.
  merge(map, std::map<std::string, int>{{"a", 2}, {"z", 0}});
  EXPECT_EQ(map, (std::map<std::string, int>{{"a", 2}, {"z", 0}}));
}

class SomeCell : public platform::View {};

TEST(ObjectExtensionsTest, ClassNameIsTheUnqualifiedDynamicName) {
  // The name carries no namespace, and the reference form gives the dynamic type SomeCell rather
  // than the static View.
  EXPECT_EQ(className<SomeCell>(), "SomeCell");
  std::shared_ptr<platform::View> view = std::make_shared<SomeCell>();
  EXPECT_EQ(className(*view), "SomeCell");
  // Image lookup gives nullptr for no name or an unknown name.
  EXPECT_EQ(getImage(std::nullopt), nullptr);
  EXPECT_EQ(getImage("no_such_icon"), nullptr);
  EXPECT_NE(getImage("icn_tick"), nullptr);
}

struct OrientationCase {
  platform::DeviceOrientation orientation;
  platform::Rect rect;
  bool portrait;
};

class OrientationTest : public ::testing::TestWithParam<OrientationCase> {};

TEST_P(OrientationTest, FlatDevicesDecideByShape) {
  const auto& c = GetParam();
  // Device orientation and screen bounds are process-wide, so each case sets both before checking.
  platform::Device::current().orientation = c.orientation;
  platform::Screen::main().bounds = c.rect;
  EXPECT_EQ(isScreenPortrait(), c.portrait);
  auto controller = std::make_shared<platform::ViewController>();
  controller->view()->setFrame(c.rect);
  // The controller form is expected to reach the same answer from its view's frame.
  EXPECT_EQ(isPortrait(*controller), c.portrait);
}

using O = platform::DeviceOrientation;
INSTANTIATE_TEST_SUITE_P(Cases, OrientationTest,
                         ::testing::Values(OrientationCase{O::portrait, {0, 0, 800, 100}, true},
                                           OrientationCase{O::landscapeLeft, {0, 0, 100, 800}, false},
                                           OrientationCase{O::faceUp, {0, 0, 100, 100}, false},
                                           OrientationCase{O::faceDown, {0, 0, 100, 101}, true},
                                           OrientationCase{O::unknown, {0, 0, 101, 100}, false}));

}  // namespace
}  // namespace tarvik
