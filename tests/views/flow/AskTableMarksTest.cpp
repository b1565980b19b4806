// What marks a row as one the person must answer: the " *" after its title and, on the form-choice row,
// a red title while nothing is chosen. Only a field's own first row carries them.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "sdk/Constants.h"
#include "views/flow/AskTableFixture.h"

namespace tarvik::testing::asktable {
namespace {

// The header, then the device dropdown with what its "Printer" reveals, then the two switches.
std::vector<std::string> printerForm(const std::string& fault) {
  return {"How can we help?",
          kPreQuestionInstruction,
          "Device *",
          "Printer",
          "Fault",
          "What does it do?",
          fault,
          "Serial number",
          "Send me updates",
          "Join our survey"};
}

TEST_F(DeviceFormTest, ARevealedDropdownIsUnmarkedAndShowsItsDescriptionAndItsOwnChoice) {
  ASSERT_NO_FATAL_FAILURE(startAsking());
  ASSERT_NO_FATAL_FAILURE(chooseOption("Printer", "Device"));
  EXPECT_EQ(shownTexts(), printerForm("--"));

  ASSERT_NO_FATAL_FAILURE(chooseOption("Paper jam", "Fault"));
  EXPECT_EQ(shownTexts(), printerForm("Paper jam"));
}

struct FormRowCase {
  const char* name;
  std::vector<std::string> formsChosen;  // in turn, through the form list
};

void PrintTo(const FormRowCase& c, std::ostream* os) {
  *os << c.name;
}

class AskTableFormRowTest : public AskTableTest, public ::testing::WithParamInterface<FormRowCase> {};

// With no form chosen the row shows "--", yet choosing a form is no field to answer: its title keeps the
// normal colour and gets no mark.
TEST_P(AskTableFormRowTest, TheFormChoiceRowIsNeverMarkedMandatory) {
  ASSERT_NO_FATAL_FAILURE(startAsking());
  for (const auto& form : GetParam().formsChosen) ASSERT_NO_FATAL_FAILURE(chooseForm(form));

  auto row = flow.row(kInstructions);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(textsOf(*row), (std::vector<std::string>{kInstructions, "--"}));
  auto title = drivers::findLabel(*row, kInstructions);
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->textColor, Constants::fontColor);
}

INSTANTIATE_TEST_SUITE_P(Choices, AskTableFormRowTest,
                         ::testing::Values(FormRowCase{"BeforeAnyChoice", {}},
                                           // The row then takes the cell of Billing's mandatory dropdown.
                                           FormRowCase{"BackToNoForm", {"Billing", "--"}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarvik::testing::asktable
