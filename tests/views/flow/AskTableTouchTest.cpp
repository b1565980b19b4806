/*
 * Tests how the pre-question table answers touches. Dragging closes an open overlay, and choosing
 * an option keeps the scroll offset. The overlay's origin and width follow screen size and
 * orientation. A tap while a field is edited only ends the editing, and tapping Email or Subject
 * puts the caret in its field. Each test builds the Billing form through the fixture, then acts
 * through the flow and drivers.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <tuple>

#include "views/flow/AskTableFixture.h"

namespace tarvik::testing::asktable {
namespace {

using platform::DeviceOrientation;

TEST_F(AskTableTest, DraggingTheFormClosesTheOpenOverlay) {
  ASSERT_NO_FATAL_FAILURE(startAsking());
  ASSERT_NO_FATAL_FAILURE(chooseForm("Billing"));
  ASSERT_TRUE(flow.openDropdown("Category"));
  ASSERT_NE(flow.overlay(), nullptr);

  // A 40-point drag of the table is enough to close the dropdown's overlay once 0.2 seconds have
  // passed.
  ASSERT_TRUE(drivers::drag(*flow.form(), 40));
  drivers::advance(0.2);
  EXPECT_EQ(flow.overlay(), nullptr);
}

TEST_F(AskTableTest, ChoosingAnOptionKeepsTheFormWhereThePersonScrolledIt) {
  ASSERT_NO_FATAL_FAILURE(startAsking());
  ASSERT_NO_FATAL_FAILURE(chooseForm("Billing"));
  // Scrolls 120 points first, so there is an offset for the option choice to keep.
  ASSERT_TRUE(drivers::drag(*flow.form(), 120));
  const auto scrolled = flow.form()->contentOffset();

  ASSERT_NO_FATAL_FAILURE(chooseOption("Refund"));
  ASSERT_NE(flow.row("Order number"), nullptr) << "the section grew";
  EXPECT_EQ(flow.form()->contentOffset().y, scrolled.y);
  EXPECT_EQ(flow.form()->contentOffset().x, scrolled.x);
}

struct OverlayCase {
  const char* name;
  platform::Rect screen;
  DeviceOrientation orientation;
  // Only the origin and width are compared, since the overlay's height depends on its content.
  platform::Rect overlay;  // its height aside
};

void PrintTo(const OverlayCase& c, std::ostream* os) {
  *os << c.name;
}

class AskTableOverlayTest : public AskTableTest, public ::testing::WithParamInterface<OverlayCase> {};

TEST_P(AskTableOverlayTest, OverlaySpansTheScreenLessFourInsetsBelowTheMenu) {
  const auto& c = GetParam();
  // The screen bounds are set before start so the flow lays out for that screen.
  platform::Screen::main().bounds = c.screen;
  ASSERT_NO_FATAL_FAILURE(startAsking());
  drivers::rotate(*flow.container(), c.orientation);
  ASSERT_TRUE(flow.tapRow(kInstructions));

  auto overlay = flow.overlay();
  ASSERT_NE(overlay, nullptr);
  EXPECT_EQ(overlay->frame().origin.x, c.overlay.origin.x);
  EXPECT_EQ(overlay->frame().origin.y, c.overlay.origin.y);
  EXPECT_EQ(overlay->frame().width(), c.overlay.width());
}

// Each frame spans the screen less four insets: 375 − 60 = 315, 414 − 60 = 354, and on its side
// 812 − 60 = 752. The origin x is 30; y is 99 in portrait and 44 on its side.
INSTANTIATE_TEST_SUITE_P(
    Screens, AskTableOverlayTest,
    ::testing::Values(OverlayCase{"Phone", platform::Rect(0, 0, 375, 812), DeviceOrientation::portrait,
                                  platform::Rect(30, 99, 315, 0)},
                      OverlayCase{"WidePhone", platform::Rect(0, 0, 414, 896), DeviceOrientation::portrait,
                                  platform::Rect(30, 99, 354, 0)},
                      OverlayCase{"PhoneOnItsSide", platform::Rect(0, 0, 375, 812),
                                  DeviceOrientation::landscapeLeft, platform::Rect(30, 44, 752, 0)}),
    [](const auto& info) { return std::string(info.param.name); });

enum class Edited { Field, QuestionBox };
enum class Tapped { FormRow, Dropdown };

void PrintTo(Edited edited, std::ostream* os) {
  *os << (edited == Edited::Field ? "Field" : "QuestionBox");
}
void PrintTo(Tapped tapped, std::ostream* os) {
  *os << (tapped == Tapped::FormRow ? "FormRow" : "Dropdown");
}

// Combines the two things edited with the two tap targets into four cases.
class AskTableEditingTest : public AskTableTest,
                            public ::testing::WithParamInterface<std::tuple<Edited, Tapped>> {
 protected:
  // The result is ignored by the test, since the first tap is expected to open nothing.
  bool tap(Tapped what) {
    return what == Tapped::FormRow ? flow.tapRow(kInstructions) : flow.openDropdown("Category");
  }
};

// While a row is being edited, a tap that would open the overlay only ends the editing.
TEST_P(AskTableEditingTest, TapWhileEditingOnlyEndsTheEditingAndTheNextOneOpens) {
  const auto [edited, tapped] = GetParam();
  ASSERT_NO_FATAL_FAILURE(startAsking());
  ASSERT_NO_FATAL_FAILURE(chooseForm("Billing"));
  std::shared_ptr<platform::View> input;
  if (edited == Edited::Field) {
    auto row = flow.row("Subject");
    ASSERT_NE(row, nullptr);
    const auto fields = drivers::findAll<platform::TextField>(*row);
    ASSERT_EQ(fields.size(), 1U);
    ASSERT_TRUE(drivers::focus(*fields.front()));
    input = fields.front();
  } else {
    // The form's first text view is taken as the question box.
    const auto boxes = drivers::findAll<platform::TextView>(*flow.form());
    ASSERT_FALSE(boxes.empty());
    ASSERT_TRUE(drivers::focus(*boxes.front()));
    input = boxes.front();
  }
  // Editing must have begun, or the tap under test would simply open the overlay.
  ASSERT_TRUE(input->isFirstResponder());

  tap(tapped);
  EXPECT_EQ(flow.overlay(), nullptr);
  EXPECT_FALSE(input->isFirstResponder());
  tap(tapped);
  EXPECT_NE(flow.overlay(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Rows, AskTableEditingTest,
                         ::testing::Combine(::testing::Values(Edited::Field, Edited::QuestionBox),
                                            ::testing::Values(Tapped::FormRow, Tapped::Dropdown)),
                         [](const auto& info) {
                           // Builds names such as "FieldThenFormRow" from the two printed
                           // parameters.
                           return ::testing::PrintToString(std::get<0>(info.param)) + "Then" +
                                  ::testing::PrintToString(std::get<1>(info.param));
                         });

// The row tapped and whether its text field should then take the caret.
struct FocusCase {
  const char* name;
  std::string row;
  bool focuses;
};

void PrintTo(const FocusCase& c, std::ostream* os) {
  *os << c.name;
}

class AskTableFocusTest : public AskTableTest, public ::testing::WithParamInterface<FocusCase> {};

TEST_P(AskTableFocusTest, TappingAnEmailOrSubjectRowPutsTheCaretInItsField) {
  ASSERT_NO_FATAL_FAILURE(showRefund());
  auto row = flow.row(GetParam().row);
  ASSERT_NE(row, nullptr);
  const auto fields = drivers::findAll<platform::TextField>(*row);
  ASSERT_EQ(fields.size(), 1U);
  const auto& field = fields.front();

  ASSERT_TRUE(flow.tapRow(GetParam().row));
  EXPECT_EQ(field->isFirstResponder(), GetParam().focuses);
  // Ends the editing that the tap began.
  if (field->isFirstResponder()) drivers::endEditing(*field);
}

// Only Email and Subject focus on a row tap; the revealed Order number row does not.
INSTANTIATE_TEST_SUITE_P(Rows, AskTableFocusTest,
                         ::testing::Values(FocusCase{"Email", "Email", true},
                                           FocusCase{"Subject", "Subject", true},
                                           FocusCase{"OtherText", "Order number", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarvik::testing::asktable
