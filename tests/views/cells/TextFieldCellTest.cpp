/*
 * Drives the single-line text field row through the ask screen's set-up and simulated typing. It
 * checks how the field's type decides validation, its keyboard settings, its tick or cross mark
 * and border, and its reports. configure sets the row, stored text, mandatory flag, initialSetup,
 * type, delegate and appearance in that order, and the type assignment is the step that validates
 * the stored text. A keystroke clears the mark and a pause of about 0.7 s brings it back, with
 * time moved forward by the drivers and the main queue reset around each test.
 */
#include "views/cells/TextFieldCell.h"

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

using form::PropertyType;
using platform::IndexPath;
using ::testing::ElementsAre;

// The expected cross colour for the border; valid text keeps the normal colour.
constexpr platform::Color kRed{1, 0, 0, 1};
// The row handed to the cell, which the recorder writes as "2.0".
constexpr IndexPath kRow{2, 0};

class TextFieldCellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::MainQueue::main().reset();
    registerLibraryResources();
    cell = platform::Nib::load<TextFieldCell>(className<TextFieldCell>());
    ASSERT_NE(cell, nullptr);
  }
  void TearDown() override { platform::MainQueue::main().reset(); }

  // The ask screen hands out the row: row, stored text, mandatory flag, set-up, type, delegate, fonts.
  void configure(std::optional<std::string> text, std::optional<PropertyType> type, bool mandatory = true) {
    cell->indexPath = kRow;
    cell->inputText = std::move(text);
    cell->isMandatoryField = mandatory;
    cell->initialSetup();
    cell->setType(type);
    cell->delegate = recorder;
    cell->setAppearance(std::make_shared<TarvikAppearance>());
  }

  // A hidden mark reads "none", the tick icon's name reads "tick" and any other image reads
  // "cross".
  [[nodiscard]] std::string mark() const {
    if (cell->tickImageView->hidden) return "none";
    const auto& image = cell->tickImageView->image;
    return image ? (image->name == Constants::tickIconName ? "tick" : "cross") : "no image";
  }

  std::shared_ptr<TextFieldCell> cell;
  std::shared_ptr<TextCellRecorder> recorder = std::make_shared<TextCellRecorder>();
};

struct RuleCase {
  std::string name;
  PropertyType type;
  std::string text;
  bool valid;
};

class TextFieldCellRuleTest : public TextFieldCellTest, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(TextFieldCellRuleTest, ValidatesTheStoredTextByTheFieldsType) {
  configure(GetParam().text, GetParam().type);
  EXPECT_EQ(mark(), GetParam().valid ? "tick" : "cross");
  // The border checked here is the container's, not the field's.
  EXPECT_EQ(cell->containerView->layer.borderColor, GetParam().valid ? Constants::borderColor : kRed);
}

// From the cases: an email must have no blanks at either end and a top-level part of at least two
// letters, and an empty one fails. A subject needs something besides blanks. Others accepts a lone
// line break, and blanks around text.
INSTANTIATE_TEST_SUITE_P(
    Rules, TextFieldCellRuleTest,
    ::testing::Values(RuleCase{"Address", PropertyType::Email, "ana.b+help@example.co.uk", true},
                      RuleCase{"TrailingBlank", PropertyType::Email, "ana@example.com ", false},
                      RuleCase{"LeadingBlank", PropertyType::Email, " ana@example.com", false},
                      RuleCase{"NoTopLevelDomain", PropertyType::Email, "ana@example", false},
                      RuleCase{"OneLetterTopLevelDomain", PropertyType::Email, "ana@example.c", false},
                      RuleCase{"EmptyAddress", PropertyType::Email, "", false},
                      RuleCase{"OnlyBlanks", PropertyType::Subject, "  \t ", false},
                      RuleCase{"EmptySubject", PropertyType::Subject, "", false},
                      RuleCase{"OneCharacter", PropertyType::Subject, "x", true},
                      RuleCase{"LineBreaksAreText", PropertyType::Others, "\n", true},
                      RuleCase{"BlanksAround", PropertyType::Others, "  x  ", true}),
    [](const auto& info) { return info.param.name; });

// No stored text, no type, or a row that is not mandatory leaves no mark. For the last of these,
// typing and a pause add none either.
TEST_F(TextFieldCellTest, NoStoredTextNoTypeOrARowAfterTheFirstShowNoMark) {
  configure(std::nullopt, PropertyType::Email);
  EXPECT_EQ(mark(), "none");
  configure("  ", std::nullopt);
  EXPECT_EQ(mark(), "none");
  configure("  ", PropertyType::Subject, false);
  EXPECT_EQ(mark(), "none");
  ASSERT_TRUE(drivers::typeCharacters(*cell->inputField, "a"));
  drivers::advance(1);
  EXPECT_EQ(mark(), "none");
}

TEST_F(TextFieldCellTest, AnEmailFieldGetsTheAddressKeyboardAndEachTypeAssignmentValidatesAgain) {
  configure("ana@example.com", PropertyType::Email);
  // An email type gets the email keyboard with autocorrection off.
  EXPECT_EQ(cell->inputField->keyboardType, platform::KeyboardType::emailAddress);
  EXPECT_EQ(cell->inputField->autocorrectionType, platform::AutocorrectionType::no);
  cell->inputText = "ana@";
  cell->indexPath = kRow;  // the row alone does not validate
  EXPECT_EQ(mark(), "tick");
  // The tick left from configure stays until setType checks the shorter address and crosses it.
  cell->setType(PropertyType::Email);
  EXPECT_EQ(mark(), "cross");
}

TEST_F(TextFieldCellTest, EachKeystrokeClearsTheMarkAndAPauseBringsItBack) {
  configure("ana@example.co", PropertyType::Email);
  ASSERT_EQ(mark(), "tick");
  // The trailing blank makes the address invalid, but the mark is cleared rather than crossed, and
  // the border returns to normal while typing.
  ASSERT_TRUE(drivers::typeCharacters(*cell->inputField, " "));
  EXPECT_EQ(mark(), "none");
  EXPECT_EQ(cell->containerView->layer.borderColor, Constants::borderColor);
  drivers::advance(0.5);
  // Deleting at 0.5 s restarts the wait: 0.69 s later nothing shows, and 0.71 s later the restored
  // address gets its tick.
  ASSERT_TRUE(drivers::deleteBackward(*cell->inputField));
  drivers::advance(0.69);
  EXPECT_EQ(mark(), "none");
  drivers::advance(0.02);
  EXPECT_EQ(mark(), "tick");
}

TEST_F(TextFieldCellTest, ReportsTheTextAsTypedAndReturnEndsEditing) {
  configure(std::nullopt, PropertyType::Subject);
  ASSERT_TRUE(drivers::typeCharacters(*cell->inputField, " a "));
  // Return resigns the field and sends the end report.
  ASSERT_TRUE(drivers::pressReturn(*cell->inputField));
  EXPECT_FALSE(cell->inputField->isFirstResponder());
  // Unlike the question row, change reports carry the text as typed, blanks included.
  EXPECT_THAT(recorder->reports, ElementsAre("start 2.0", "change ' ' 2.0", "change ' a' 2.0",
                                             "change ' a ' 2.0", "end ' a ' 2.0"));
  drivers::advance(1);  // the end cancelled the pending validation
  EXPECT_EQ(mark(), "none");
}

TEST_F(TextFieldCellTest, TypingInTheMiddleAndComposingKeepTheirPlaceWhileTheRowWritesItsCopyBack) {
  configure("ana@exmple.com", PropertyType::Email);
  auto& field = *cell->inputField;
  // Inserting at caret 6 fills in the missing letter and leaves the caret at 7, just after it,
  // even though the row writes the text back.
  ASSERT_TRUE(drivers::placeCaret(field, 6));
  ASSERT_TRUE(drivers::typeCharacters(field, "a"));
  EXPECT_EQ(field.text(), "ana@example.com");
  EXPECT_EQ(field.buffer().caret(), 7u);

  ASSERT_TRUE(drivers::placeCaret(field, 3));
  // Composing at 3 shows the marked text in place with range {3, 2}. After committing, the next
  // letter goes after it, and inputText matches the field.
  ASSERT_TRUE(drivers::compose(field, "b"));
  ASSERT_TRUE(drivers::compose(field, "be"));
  EXPECT_EQ(field.text(), "anabe@example.com");
  EXPECT_EQ(field.buffer().markedRange(), (platform::TextRange{3, 2}));
  drivers::commitComposition(field);
  ASSERT_TRUE(drivers::typeCharacters(field, "l"));
  EXPECT_EQ(field.text(), "anabel@example.com");
  EXPECT_EQ(cell->inputText, "anabel@example.com");
}

TEST_F(TextFieldCellTest, ATouchOnTheRowOutsideTheFieldPutsTheKeyboardAway) {
  configure(std::nullopt, PropertyType::Subject);
  ASSERT_TRUE(drivers::typeCharacters(*cell->inputField, "x"));
  // Touching the title label, outside the field, resigns the field and reports the end with the
  // typed text.
  ASSERT_TRUE(drivers::touch(*cell->titleLabel));
  EXPECT_FALSE(cell->inputField->isFirstResponder());
  ASSERT_FALSE(recorder->reports.empty());
  EXPECT_EQ(recorder->reports.back(), "end 'x' 2.0");
}

}  // namespace
}  // namespace tarvik::views
