/*
 * Tests the rows and texts that the Billing and Devices forms show in the pre-question table.
 * After reloads hand cells out again, each row must show only its own field's title, switch state,
 * keyboard, check marks and dropdown choice. The header must follow the step and that step's shown
 * pre-form. Each test builds its state through the AskTableTest fixture (showRefund, chooseForm,
 * chooseOption) and reads it back through shownTexts, textsOf and placeOf.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>

#include "tarvik/platform/ImageView.h"
#include "views/flow/AskTableFixture.h"
#include "views/flow/HelperViewController.h"

namespace tarvik::testing::asktable {
namespace {

// What Billing with "Refund" shows: the marks only on the first row of each field's section, the
// revealed long text titled by its own placeholder, the untitled one by none.
const std::vector<std::string> kRefundForm = {"How can we help?",
                                              kPreQuestionInstruction,  // the header
                                              kInstructions,
                                              "Billing",  // the form row
                                              "Email *",
                                              "Subject *",
                                              kQuestionPlaceholder,  // the form's own description
                                              "Category *",
                                              "Pick the closest one",
                                              "Refund",  // the dropdown, then what it reveals
                                              "Order number",
                                              kRevealedQuestion,
                                              "May we call you?"};

// shownTitle looks a row up by the bare field title and returns what the row shows, mark included.
TEST_F(AskTableTest, MandatoryMarkOnlyOnEachFieldsOwnTitleAndRevealedRowsShowTheirTitles) {
  ASSERT_NO_FATAL_FAILURE(showRefund());
  EXPECT_EQ(shownTexts(), kRefundForm);
  EXPECT_EQ(flow.shownTitle("Email"), "Email *");
  EXPECT_EQ(flow.shownTitle("Category"), "Category *");
  EXPECT_EQ(flow.shownTitle("Order number"), "Order number") << "revealed by the category";
  EXPECT_EQ(flow.shownTitle("May we call you?"), "May we call you?") << "a switch row has no mark";
}

// The two ways a reload is triggered: flipping a switch reloads the whole table, and choosing the
// option already chosen reloads that dropdown's section.
enum class Reload { SwitchReloadsTheTable, SameOptionReloadsItsSection };

// Gives the parameter a readable name in test output and in the instantiated test names.
void PrintTo(Reload reload, std::ostream* os) {
  *os << (reload == Reload::SwitchReloadsTheTable ? "SwitchReloadsTheTable" : "SameOptionReloadsItsSection");
}

class AskTableReloadTest : public AskTableTest, public ::testing::WithParamInterface<Reload> {};

// Reloads hand the rows' cells out again in another order: each row shows its own field's texts only.
TEST_P(AskTableReloadTest, ReusedRowsShowOnlyWhatTheirOwnFieldGives) {
  ASSERT_NO_FATAL_FAILURE(showRefund());
  // The baseline is asserted first, so a mismatch after the reload can only come from the reload.
  ASSERT_EQ(shownTexts(), kRefundForm);

  if (GetParam() == Reload::SwitchReloadsTheTable) {
    ASSERT_TRUE(flow.toggle("May we call you?"));
  } else {
    // "Refund" is already chosen, so this picks the same option again.
    ASSERT_NO_FATAL_FAILURE(chooseOption("Refund"));
  }
  EXPECT_EQ(shownTexts(), kRefundForm);
}

INSTANTIATE_TEST_SUITE_P(Reloads, AskTableReloadTest,
                         ::testing::Values(Reload::SwitchReloadsTheTable,
                                           Reload::SameOptionReloadsItsSection),
                         [](const auto& info) { return ::testing::PrintToString(info.param); });

// Which switch is flipped, then the expected state of each switch afterwards.
struct SwitchCase {
  const char* name;
  std::string flipped;
  bool updatesOn;
  bool surveyOn;
};

void PrintTo(const SwitchCase& c, std::ostream* os) {
  *os << c.name;
}

class DeviceSwitchTest : public DeviceFormTest, public ::testing::WithParamInterface<SwitchCase> {};

// A flip reloads the table, which hands the two switch rows each other's cells.
TEST_P(DeviceSwitchTest, EachSwitchShowsItsOwnFieldsStateInAReusedRow) {
  const auto& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(startAsking());
  // The row object is kept from before the flip. Checking that it differs afterwards proves the
  // reload swapped the cells, so the state checks really test a reused cell.
  const auto before = flow.row(c.flipped);
  ASSERT_TRUE(flow.toggle(c.flipped));
  ASSERT_NE(flow.row(c.flipped), before) << "the flipped row now shows in the other switch's cell";

  // Gives nullopt when the row is missing or does not hold exactly one switch, so the comparison
  // fails instead of dereferencing nothing.
  const auto isOn = [this](const std::string& title) -> std::optional<bool> {
    auto row = flow.row(title);
    const auto switches =
        row ? drivers::findAll<platform::Switch>(*row) : std::vector<std::shared_ptr<platform::Switch>>{};
    if (switches.size() != 1) return std::nullopt;
    return switches.front()->isOn();
  };
  EXPECT_EQ(isOn("Send me updates"), c.updatesOn);
  EXPECT_EQ(isOn("Join our survey"), c.surveyOn);
}

INSTANTIATE_TEST_SUITE_P(Flips, DeviceSwitchTest,
                         ::testing::Values(SwitchCase{"FirstOn", "Send me updates", true, false},
                                           SwitchCase{"SecondOn", "Join our survey", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Switching from Billing with Refund to Technical must leave only Technical's rows. The question
// box keeps the placeholder and shows no revealed field's title.
TEST_F(AskTableTest, AnotherFormsQuestionBoxNeverShowsARevealedFieldsTitle) {
  ASSERT_NO_FATAL_FAILURE(showRefund());
  ASSERT_NO_FATAL_FAILURE(chooseForm("Technical"));
  EXPECT_EQ(shownTexts(), (std::vector<std::string>{"How can we help?", kPreQuestionInstruction,
                                                    kInstructions, "Technical", kQuestionPlaceholder}));
}

// The toggle reloads the table, so text fields sit in reused cells. Each must still take its own
// field's keyboard: email for Email, standard for Subject and the revealed Order number.
TEST_F(AskTableTest, ReusedTextFieldTakesTheKeyboardOfItsOwnKind) {
  ASSERT_NO_FATAL_FAILURE(showRefund());
  ASSERT_TRUE(flow.toggle("May we call you?"));
  const auto keyboardOf = [this](const std::string& title) {
    auto row = flow.row(title);
    const auto fields = row ? drivers::findAll<platform::TextField>(*row)
                            : std::vector<std::shared_ptr<platform::TextField>>{};
    // Reports the title with the failure, since the lambda runs for several rows.
    EXPECT_EQ(fields.size(), 1U) << title;
    return fields.empty() ? std::optional<platform::KeyboardType>() : fields.front()->keyboardType;
  };
  EXPECT_EQ(keyboardOf("Email"), std::optional(platform::KeyboardType::emailAddress));
  EXPECT_EQ(keyboardOf("Subject"), std::optional(platform::KeyboardType::standard));
  EXPECT_EQ(keyboardOf("Order number"), std::optional(platform::KeyboardType::standard));
}

// The row typed into, the text typed, and whether that row must show the mandatory check.
struct CheckCase {
  const char* name;
  std::string row;
  std::string typed;
  bool checked;  // a mark and, for a failed check, a red border
};

void PrintTo(const CheckCase& c, std::ostream* os) {
  *os << c.name;
}

class AskTableCheckTest : public AskTableTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(AskTableCheckTest, OnlyAFieldsOwnRowIsCheckedAsMandatory) {
  const auto& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(showRefund());
  // The place is taken before typing. The cell is fetched again at that place afterwards, so the
  // checks look at whatever cell now shows there.
  const auto place = placeOf(c.row);
  ASSERT_TRUE(place.has_value()) << c.row;
  ASSERT_TRUE(flow.typeInto(c.row, c.typed));

  auto row = flow.form()->cellForRow(*place);
  ASSERT_NE(row, nullptr);
  const auto views = drivers::findAll<platform::View>(*row);
  // A red border on any view inside the cell counts as a failed check.
  const bool red = std::any_of(views.begin(), views.end(),
                               [](const auto& view) { return view->layer.borderColor == kRed; });
  // Any image view that is not hidden counts as the check mark.
  const auto marks = drivers::findAll<platform::ImageView>(*row);
  const bool marked =
      std::any_of(marks.begin(), marks.end(), [](const auto& mark) { return !mark->isEffectivelyHidden(); });
  EXPECT_EQ(red, c.checked);
  EXPECT_EQ(marked, c.checked);
}

// "Too short" is under the 10 characters the placeholder asks for, and "   " holds only spaces.
// The form's own question box and Subject are checked; the revealed long text and Order number are
// not.
INSTANTIATE_TEST_SUITE_P(Rows, AskTableCheckTest,
                         ::testing::Values(CheckCase{"QuestionBox", kQuestionPlaceholder, "Too short", true},
                                           CheckCase{"RevealedLongText", kRevealedQuestion, "Too short",
                                                     false},
                                           CheckCase{"Subject", "Subject", "   ", true},
                                           CheckCase{"RevealedTextField", "Order number", "   ", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Whether the first option and the field itself are flagged as selected, and the text the choice
// box should then show.
struct ChoiceCase {
  const char* name;
  bool optionFlagged;
  bool fieldAnswered;
  std::string shown;
};

void PrintTo(const ChoiceCase& c, std::ostream* os) {
  *os << c.name;
}

class AskTableChoiceTest : public AskTableTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(AskTableChoiceTest, DropdownShowsItsChoiceOnlyWhenTheFieldIsAnswered) {
  const auto& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(startAsking());
  ASSERT_NO_FATAL_FAILURE(chooseForm("Billing"));
  // The answers live in the host's persona: flag the option and the field there, as a later step would.
  auto billing = std::find_if(buyer->forms.begin(), buyer->forms.end(),
                              [](const auto& form) { return form.title == "Billing"; });
  ASSERT_NE(billing, buyer->forms.end());
  auto category = std::find_if(billing->requiredProperties.begin(), billing->requiredProperties.end(),
                               [](const auto& field) { return field.name == "category"; });
  ASSERT_NE(category, billing->requiredProperties.end());
  ASSERT_FALSE(category->dropDownItems.empty());
  // Flags the first option, Refund, directly in the stored form.
  category->dropDownItems.front().isSelected = c.optionFlagged;
  // Flags the field itself, apart from its option.
  category->isSelected = c.fieldAnswered;

  ASSERT_TRUE(flow.toggle("May we call you?"));  // the table reloads
  auto row = flow.row("Category");
  ASSERT_NE(row, nullptr);
  const auto texts = textsOf(*row);
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts.back(), c.shown) << "the choice box, below the title and the description";
}

// Refund shows only when both the option and the field are flagged; either flag alone leaves "--".
INSTANTIATE_TEST_SUITE_P(Flags, AskTableChoiceTest,
                         ::testing::Values(ChoiceCase{"OptionOfAnAnsweredField", true, true, "Refund"},
                                           ChoiceCase{"OptionOfAnUnansweredField", true, false, "--"},
                                           ChoiceCase{"AnsweredWithoutOption", false, true, "--"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The step to show, the pre-question instruction, whether the pre-contact form is shown, and the
// two texts the header row should hold.
struct HeaderCase {
  const char* name;
  MenuBarType step;
  std::string preQuestionInstruction;
  bool preContactShown;
  std::vector<std::string> header;
};

void PrintTo(const HeaderCase& c, std::ostream* os) {
  *os << c.name;
}

class AskTableHeaderTest : public AskTableTest, public ::testing::WithParamInterface<HeaderCase> {};

TEST_P(AskTableHeaderTest, HeaderShowsTheInstructionOfTheStepsOwnShownPreForm) {
  const auto& c = GetParam();
  // Changes the fixture's pre-question form in place before start, so the flow reads the new
  // instruction.
  settings->preQuestionForm->instructionText = c.preQuestionInstruction;
  settings->preContactForm = std::make_shared<PreContactForm>(c.preContactShown, std::vector<std::string>{},
                                                              "Before we connect you");
  ASSERT_NO_FATAL_FAILURE(startAsking());
  // Ask is the step the flow starts on, so only Complete needs the container switched.
  if (c.step == MenuBarType::Complete) {
    auto container = std::dynamic_pointer_cast<views::HelperViewController>(flow.container());
    ASSERT_NE(container, nullptr);
    container->setSelectedMenu(MenuBarType::Complete);
  }
  ASSERT_NE(flow.form(), nullptr);
  flow.form()->layoutIfNeeded();
  // Row 0 of section 0 is the header.
  auto header = flow.form()->cellForRow(platform::IndexPath::forRow(0, 0));
  ASSERT_NE(header, nullptr);
  EXPECT_EQ(textsOf(*header), c.header);
}

const std::string kAskSubHeader = "Please tell us a little about what you need help with.";
const std::string kCompleteSubHeader =
    "We will pass your question on to one of our agents who will personally help you.";

// An empty pre-question instruction falls back to kAskSubHeader, and a hidden pre-contact form
// falls back to kCompleteSubHeader. Complete shows the pre-contact instruction, never the
// pre-question one.
INSTANTIATE_TEST_SUITE_P(Steps, AskTableHeaderTest,
                         ::testing::Values(HeaderCase{"AskShowsThePreQuestionInstruction",
                                                      MenuBarType::Ask,
                                                      kPreQuestionInstruction,
                                                      true,
                                                      {"How can we help?", kPreQuestionInstruction}},
                                           HeaderCase{"AskWithAnEmptyInstruction",
                                                      MenuBarType::Ask,
                                                      "",
                                                      true,
                                                      {"How can we help?", kAskSubHeader}},
                                           HeaderCase{"CompleteShowsThePreContactInstruction",
                                                      MenuBarType::Complete,
                                                      kPreQuestionInstruction,
                                                      true,
                                                      {"Submit a ticket", "Before we connect you"}},
                                           HeaderCase{"CompleteWithThePreContactFormHidden",
                                                      MenuBarType::Complete,
                                                      kPreQuestionInstruction,
                                                      false,
                                                      {"Submit a ticket", kCompleteSubHeader}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarvik::testing::asktable
