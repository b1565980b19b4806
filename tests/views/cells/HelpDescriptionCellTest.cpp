/*
 * Checks which header and sub-header texts the help description row shows for each menu-bar step,
 * and which pre-form's instruction replaces the default sub-header. Each case loads a fresh row
 * and builds form settings holding one pre-question and one pre-contact form, both with the case's
 * shown flag. It then sets the step, a null appearance and the settings, in that order.
 */
#include "views/cells/HelpDescriptionCell.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "sdk/ObjectExtensions.h"
#include "tarvik/platform/Storyboard.h"
#include "views/LibraryResources.h"

namespace tarvik::views {
namespace {

const std::string kAskSub = "Please tell us a little about what you need help with.";
const std::string kCompleteSub =
    "We will pass your question on to one of our agents who will personally help you.";

// Registers the library's resources before each load so the nib can be found by class name.
std::shared_ptr<HelpDescriptionCell> loadRow() {
  registerLibraryResources();
  return platform::Nib::load<HelpDescriptionCell>(className<HelpDescriptionCell>());
}

// One step, with the two forms' instructions and the texts expected back.
struct StepCase {
  std::string name;
  MenuBarType step;
  std::optional<std::string> questionInstruction;  // a shown pre-question form's
  std::optional<std::string> contactInstruction;   // a shown pre-contact form's
  bool formsShown;
  std::string header;
  std::string subHeader;
};

class HelpDescriptionCellTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(HelpDescriptionCellTest, ShowsTheStepsTextsAndTheInstructionOfItsOwnPreForm) {
  const auto& c = GetParam();
  auto row = loadRow();
  ASSERT_NE(row, nullptr);
  FormSettings settings;
  settings.preQuestionForm =
      std::make_shared<PreQuestionForm>(c.formsShown, std::vector<std::string>{}, c.questionInstruction);
  settings.preContactForm =
      std::make_shared<PreContactForm>(c.formsShown, std::vector<std::string>{}, c.contactInstruction);
  row->setMenuType(c.step);
  row->setAppearance(nullptr);
  row->showInstruction(settings);
  EXPECT_EQ(row->headerLabel->text(), c.header);
  EXPECT_EQ(row->subHeaderLabel->text(), c.subHeader);
  EXPECT_EQ(row->headerLabel->font, platform::Font::named("HelveticaNeue-Light", 28));
  EXPECT_EQ(row->subHeaderLabel->font, platform::Font::named("HelveticaNeue", 16));
}

// From the cases: Ask takes the pre-question form's instruction and Complete takes the pre-contact
// form's. An empty instruction, or forms that are not shown, keep the default text, and Review
// blanks both labels whatever the forms hold.
INSTANTIATE_TEST_SUITE_P(
    Steps, HelpDescriptionCellTest,
    ::testing::Values(
        StepCase{"Ask", MenuBarType::Ask, std::nullopt, std::nullopt, true, "How can we help?", kAskSub},
        StepCase{"Review", MenuBarType::Review, "Q", "C", true, "", ""},
        StepCase{"Complete", MenuBarType::Complete, std::nullopt, std::nullopt, true, "Submit a ticket",
                 kCompleteSub},
        StepCase{"AskInstruction", MenuBarType::Ask, "Tell us your order number", "C", true,
                 "How can we help?", "Tell us your order number"},
        StepCase{"AskEmptyInstruction", MenuBarType::Ask, "", "C", true, "How can we help?", kAskSub},
        StepCase{"CompleteInstruction", MenuBarType::Complete, "Q", "An agent replies within a day", true,
                 "Submit a ticket", "An agent replies within a day"},
        StepCase{"FormsNotShown", MenuBarType::Complete, "Q", "C", false, "Submit a ticket", kCompleteSub}),
    [](const auto& info) { return info.param.name; });

// A freshly loaded row already reads as the Ask step. Setting the Ask step again puts back the
// default sub-header over any text left from an earlier use.
TEST(HelpDescriptionCellLoadTest, ReadsAsTheAskStepBeforeAnythingIsSetAndAReuseDropsAnInstruction) {
  auto row = loadRow();
  EXPECT_EQ(row->headerLabel->text(), "How can we help?");
  EXPECT_EQ(row->subHeaderLabel->text(), kAskSub);
  row->subHeaderLabel->setText("An instruction");
  row->setMenuType(MenuBarType::Ask);
  EXPECT_EQ(row->subHeaderLabel->text(), kAskSub);
}

}  // namespace
}  // namespace tarvik::views
