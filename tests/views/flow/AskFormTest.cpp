/*
 * Exercises the ask screen's question row and pre-question form, using the several-form ticket
 * configuration loaded in SetUp. Each test starts one persona, may set a pre-question form naming
 * which fields may show, and may pick a form from the instructions row. The tests then type,
 * toggle or choose, and judge the answered state by whether Continue to Solutions is enabled.
 * Parameterised subclasses reuse these helpers for question length and contact-field validity, and
 * ask() exposes the view model so tests can check what it stored.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "views/cells/TextFieldCell.h"
#include "views/flow/AskViewController.h"
#include "views/flow/FlowFixture.h"

namespace tarvik::testing {
namespace {

using views::AskViewController;

const std::string kInstructions = "Tell us what went wrong";

class AskFormTest : public FlowFixture {
 protected:
  void SetUp() override {
    FlowFixture::SetUp();
    // Set after the base SetUp and before any start(), so every test here sees Billing, Technical
    // and Reference to choose from.
    service().setTicketConfigFixture("flow-ticket-config.json");
  }

  // One persona, whose forms load at once; with `fields`, the pre-question form shows those fields.
  void startAsking(std::optional<std::vector<std::string>> fields = std::nullopt) {
    // Without `fields` no pre-question form is set. An empty list still sets one, leaving just the
    // header and form row before a choice.
    if (fields) settings->preQuestionForm = std::make_shared<PreQuestionForm>(true, *fields, "Tell us first");
    start({persona(7, "Buyer")});
    // An ASSERT in a void helper returns only from the helper, so the calling test carries on
    // after a failure here.
    ASSERT_TRUE(waitForForms());
  }
  void chooseForm(const std::string& title) {
    ASSERT_TRUE(flow.tapRow(kInstructions));
    ASSERT_TRUE(flow.choose(title));
    // Gives the list time to close and the rows of the chosen form time to appear before the next
    // check.
    drivers::advance(0.2);
  }

  // Null when the flow shows another step; tests dereference it, so call it only while asking.
  [[nodiscard]] std::shared_ptr<AskViewController> ask() const {
    return std::dynamic_pointer_cast<AskViewController>(flow.screen());
  }
  // A missing button reads as not enabled, the same as a disabled one.
  [[nodiscard]] bool canContinue() const {
    auto button = drivers::findButton(*flow.screen()->view(), "Continue to Solutions");
    return button && button->isEnabled();
  }
  [[nodiscard]] bool shows(const std::string& title) const { return flow.row(title) != nullptr; }
};

struct QuestionCase {
  const char* name;
  std::string typed;
  bool answered;
  // Row text expected after typing: either how many more characters are needed or the count
  // reached.
  std::string counter;
};

class AskQuestionTest : public AskFormTest, public ::testing::WithParamInterface<QuestionCase> {};

TEST_P(AskQuestionTest, ContinueFollowsTheTrimmedLengthOfTheQuestion) {
  startAsking();
  EXPECT_FALSE(canContinue());

  ASSERT_TRUE(flow.typeQuestion(GetParam().typed));
  EXPECT_EQ(canContinue(), GetParam().answered);
  EXPECT_EQ(ask()->askViewModel->textDescription, GetParam().typed) << "kept as typed once editing ends";
  EXPECT_TRUE(shows(GetParam().counter)) << "the rebuilt row counts what the view model holds";
  // A second round of typing must not send question_form_first_input again; the count below
  // expects it once.
  ASSERT_TRUE(flow.typeQuestion(" more"));
  const auto sent = events();
  EXPECT_EQ(std::count(sent.begin(), sent.end(), "question_form_first_input"), 1);
}

// Lengths count what a person sees: "Broken " is 7 characters and three emoji make 10, while the
// surrounding blanks and the line break are trimmed, leaving 9.
INSTANTIATE_TEST_SUITE_P(
    Lengths, AskQuestionTest,
    ::testing::Values(QuestionCase{"NineCharacters", "Too short", false, "1 more character required"},
                      QuestionCase{"NineAmongBlanksAndBreaks", "  123456789 \n", false,
                                   "1 more character required"},
                      QuestionCase{"ExactlyTen", "1234567890", true, "(Characters: 10)"},
                      QuestionCase{"TenWithEmoji", "Broken 📦📦📦", true, "(Characters: 10)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AskFormTest, PreQuestionFormShowsOnlyWhiteListedFieldsThatAreNotHidden) {
  // Subject is white-listed below but also hidden and given by the host context, so it must stay
  // off the form.
  settings->hidePropertyList = {"subject"};
  settings->initialContext = {{"subject", "Printer"}};
  startAsking(std::vector<std::string>{"email", "subject", "category", "consent"});

  EXPECT_TRUE(shows("Tell us first")) << "the instruction text replaces the step's sub-header";
  EXPECT_TRUE(shows(kInstructions));
  EXPECT_FALSE(shows("Email")) << "no form chosen yet";
  chooseForm("Billing");

  EXPECT_TRUE(shows("Email"));
  EXPECT_TRUE(shows("Category"));
  EXPECT_TRUE(shows("May we call you?"));
  EXPECT_FALSE(shows("Subject")) << "hidden: the host already knows it";
  EXPECT_FALSE(shows("Description")) << "not on the white list";
  EXPECT_EQ(flow.row("Billing"), flow.row(kInstructions)) << "the chosen form shows in its row";
}

struct ContactCase {
  const char* name;
  std::string email;
  std::string subject;
  bool answered;
};

class AskContactFieldsTest : public AskFormTest, public ::testing::WithParamInterface<ContactCase> {};

TEST_P(AskContactFieldsTest, ContinueNeedsAValidAddressAndASubjectThatIsNotBlank) {
  startAsking(std::vector<std::string>{"email", "subject"});
  chooseForm("Billing");

  ASSERT_TRUE(flow.typeInto("Email", GetParam().email));
  ASSERT_TRUE(flow.typeInto("Subject", GetParam().subject));
  EXPECT_EQ(canContinue(), GetParam().answered);
  EXPECT_EQ(ask()->askViewModel->emailText, GetParam().email) << "stored even when not valid";
}

// A subject of blanks counts as empty, just like an empty one; an address without @ fails even
// with a good subject.
INSTANTIATE_TEST_SUITE_P(Fields, AskContactFieldsTest,
                         ::testing::Values(ContactCase{"Valid", "ann@example.com", "Printer jam", true},
                                           ContactCase{"AddressWithoutAt", "ann.example.com", "Printer jam",
                                                       false},
                                           ContactCase{"BlankSubject", "ann@example.com", "   ", false},
                                           ContactCase{"EmptySubject", "ann@example.com", "", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AskFormTest, SwitchCountsAsAnsweredOnAndOff) {
  startAsking(std::vector<std::string>{"consent"});
  chooseForm("Billing");
  EXPECT_FALSE(canContinue());

  ASSERT_TRUE(flow.toggle("May we call you?"));
  EXPECT_TRUE(canContinue());
  ASSERT_TRUE(flow.toggle("May we call you?"));
  EXPECT_TRUE(canContinue()) << "off is an answer too";
  auto row = flow.row("May we call you?");
  ASSERT_NE(row, nullptr);
  const auto switches = drivers::findAll<platform::Switch>(*row);
  ASSERT_EQ(switches.size(), 1U);
  // Confirms the second toggle really left the switch off, so the enabled state above holds for
  // off.
  EXPECT_FALSE(switches[0]->isOn());
}

TEST_F(AskFormTest, DropdownChoiceRevealsFieldsAndAnotherChoiceHidesThem) {
  startAsking(std::vector<std::string>{"category"});
  chooseForm("Billing");
  // Section count before the reveal, used to show that revealed fields become rows in the same
  // section.
  const int before = sections();

  ASSERT_TRUE(flow.openDropdown("Category"));
  ASSERT_TRUE(flow.choose("Refund"));
  drivers::advance(0.2);
  EXPECT_EQ(flow.overlay(), nullptr);
  EXPECT_TRUE(shows("Reason"));
  EXPECT_TRUE(shows("Order number"));
  EXPECT_TRUE(shows("Refund"));
  EXPECT_EQ(sections(), before) << "the revealed fields join the dropdown's own section";
  EXPECT_TRUE(canContinue());

  ASSERT_TRUE(flow.openDropdown("Category"));
  ASSERT_TRUE(flow.choose("Invoice"));
  drivers::advance(0.2);
  EXPECT_FALSE(shows("Reason"));
  EXPECT_FALSE(shows("Order number"));
  EXPECT_TRUE(canContinue());

  ASSERT_TRUE(flow.openDropdown("Category"));
  // The placeholder "--" heads the list and removes the answer given before.
  ASSERT_TRUE(flow.choose("--"));
  drivers::advance(0.2);
  EXPECT_FALSE(canContinue()) << "the placeholder clears the answer";
}

TEST_F(AskFormTest, FormChoiceReplacesTheFieldsAndThePlaceholderChoosesNone) {
  startAsking(std::vector<std::string>{});
  chooseForm("Technical");
  EXPECT_TRUE(shows("Technical"));
  EXPECT_FALSE(shows("Email"));
  EXPECT_TRUE(ask()->askViewModel->isFormSelected());

  chooseForm("Billing");
  EXPECT_TRUE(shows("Email"));

  chooseForm("--");
  EXPECT_FALSE(ask()->askViewModel->isFormSelected());
  EXPECT_FALSE(shows("Email"));
  EXPECT_EQ(sections(), 2) << "the header and the form row";
}

TEST_F(AskFormTest, ReusedRowNeverKeepsAnotherFieldsTitle) {
  startAsking(std::vector<std::string>{});
  chooseForm("Billing");
  ASSERT_TRUE(shows("Email"));

  // Section 2, row 0 is read after the switch; a title left over from the earlier form would show
  // up there.
  chooseForm("Reference");
  EXPECT_FALSE(shows("Email"));
  auto row = std::dynamic_pointer_cast<views::TextFieldCell>(
      flow.form()->cellForRow(platform::IndexPath::forRow(0, 2)));
  ASSERT_NE(row, nullptr) << "the untitled text field of the Reference form";
  EXPECT_FALSE(row->titleLabel->text().has_value());
}

}  // namespace
}  // namespace tarvik::testing
