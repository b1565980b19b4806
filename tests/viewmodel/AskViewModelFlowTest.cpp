/*
 * Drives the ask and complete screens' use of the view model from start to finish, against a
 * loopback service serving a ticket-config fixture. The tests load a persona's forms, choose the
 * persona and answer the ask step. They then fill the ticket form with dropdowns, revealed fields
 * and attachments, and read the context. Each test owns a ServiceScope, so the library talks to a
 * fresh service and the scope's end waits for every exchange. Choices live in the shared Persona,
 * which is how a later view model sees them.
 */
#include <gtest/gtest.h>

#include "support/Patience.h"
#include "support/ServiceScope.h"
#include "tarvik/platform/MainQueue.h"
#include "viewmodel/FormRecords.h"

namespace tarvik::viewmodel::test {
namespace {

using LoadOutcome = std::optional<network::NetworkManagerErrorType>;
constexpr std::int64_t kMiB = 1024 * 1024;
// The connector id in the path matches the one given to the customer persona below.
const std::string kConfigPath = "/v1/connectors/flow-connector/ticket-form-config";

// The ask screens' use of the view model, step by step, against the loopback service.
class AskFlowTest : public ::testing::Test {
 protected:
  AskFlowTest() { scope.service().setTicketConfigFixture("viewmodel-ticket-config.json"); }

  // Loads the persona's forms as the ask screen does and waits for the completion.
  std::optional<LoadOutcome> load(AskViewModel& model, const Persona& userType) {
    std::optional<LoadOutcome> outcome;
    // The completion arrives through the main queue, which waitUntil runs until the outcome is
    // set.
    model.fetchForms(userType, "session-1", [&](LoadOutcome error) { outcome = std::move(error); });
    platform::MainQueue::main().waitUntil([&] { return outcome.has_value(); }, support::kPatience);
    return outcome;
  }

  static Property typed(const std::string& name, PropertyType kind, const std::string& text) {
    auto made = field(name, kind);
    made.value = text;
    made.isSelected = true;
    return made;
  }

  support::ServiceScope scope;
  std::shared_ptr<Persona> customer = std::make_shared<Persona>(7, "flow-key", "flow-connector", "Customers");
  std::shared_ptr<FormSettings> settings = std::make_shared<FormSettings>();
};

TEST_F(AskFlowTest, AsksAQuestionAndFillsTheTicketForm) {
  // Ask step: the only persona is chosen by the screen itself, after its forms are loaded.
  AskViewModel ask({customer}, MenuBarType::Ask, settings);
  const auto outcome = load(ask, *customer);
  ASSERT_TRUE(outcome);
  ASSERT_FALSE(*outcome);
  ASSERT_GE(scope.service().requestCount(), 1u);
  const auto request = scope.service().requests().at(0);
  EXPECT_EQ(request.path, kConfigPath);
  EXPECT_EQ(request.header("X-Api-Key"), "flow-key");
  EXPECT_EQ(request.header("x-session-id"), "session-1");
  EXPECT_EQ(customer->instructions, "Tell us what went wrong");
  // A load fills the persona but not the model, whose forms appear only once the persona is
  // chosen.
  EXPECT_TRUE(ask.forms.empty());  // loaded into the persona, picked up by the persona choice

  ask.didSelectUserType(*customer);
  ASSERT_EQ(ask.forms.size(), 2U);
  EXPECT_EQ(layout(ask.getFormTableViewDataSource()), (std::vector<std::string>{"Header", "description"}));
  ask.update(typed("description", PropertyType::TextDescription, "The printer prints blank pages"));
  EXPECT_TRUE(ask.validate());
  EXPECT_FALSE(ask.isFormSelected());

  // Complete step: the ticket form, with what the host already knows.
  settings->initialContext = {{"email", "host@example.com"}, {"consent", true}};
  AskViewModel ticket({customer}, MenuBarType::Complete, settings);
  ticket.textDescription = ask.textDescription;
  EXPECT_EQ(layout(ticket.getFormTableViewDataSource()), (std::vector<std::string>{"Header", "Category"}));
  // No form is chosen yet, so the complete step does not validate.
  EXPECT_FALSE(ticket.validate());

  ASSERT_FALSE(ticket.forms.empty());
  ticket.didSelectForm(ticket.forms[0]);
  ticket.didSelectDropDownItem(option("refund"), "category");
  ticket.didSelectDropDownItem(option("other"), "reason");  // "other" is also an option of category
  ticket.update(typed("order", PropertyType::Others, "A-1"));
  ticket.update(typed("subject", PropertyType::Subject, "Refund please"));
  std::vector<FormTableViewSection> sections;
  // The table is built three times, so the layout below also shows that repeated builds add no
  // duplicate rows.
  for (int build = 0; build < 3; ++build) sections = ticket.getFormTableViewDataSource();
  ASSERT_EQ(layout(sections),
            (std::vector<std::string>{"Header", "Category", "email", "subject", "description",
                                      "category/reason/order", "consent", "Attachment"}));
  // The revealed section holds, in order, category, the reason revealed by "refund" and the order
  // field revealed by "other".
  const auto& revealed = sections[5].properties;
  ASSERT_EQ(revealed.size(), 3U);
  EXPECT_EQ(chosenConst(revealed[0]), "refund");
  EXPECT_EQ(chosenConst(revealed[1]), "other");
  EXPECT_EQ(revealed[2].value, "A-1");
  EXPECT_TRUE(ticket.validate());

  // The subject and description are carried, while the revealed reason and order are not. The
  // email and consent come from the host's initial context.
  const Context expected = {{"formIdSelected", "100"},    {"email", "host@example.com"},
                            {"subject", "Refund please"}, {"description", "The printer prints blank pages"},
                            {"category", "refund"},       {"consent", true}};
  EXPECT_EQ(ticket.currentContext(), expected);

  // Attachments up to the limit and past it.
  for (const auto* name : {"a.png", "b.png", "c.png"}) {
    ticket.add(form::Attachment::withSizeText(name, form::MediaType::image, "", 3 * kMiB));
  }
  ticket.add(form::Attachment::withSizeText("d.mov", form::MediaType::video, "", kMiB));
  EXPECT_EQ(ticket.attachments.size(), 3U);
  EXPECT_TRUE(ticket.showAttachmentSizeWarning);
  // Removing b.png brings the total to 6 MiB, and the video then fits at 7 MiB.
  ticket.removeAttachment(1);
  ticket.add(form::Attachment::withSizeText("d.mov", form::MediaType::video, "", kMiB));
  const auto withAttachments = ticket.getFormTableViewDataSource();
  ASSERT_FALSE(withAttachments.empty());
  ASSERT_FALSE(withAttachments.back().properties.empty());
  // Attachments appear on the first row of the last section.
  const auto attached = withAttachments.back().properties.front().attachments;
  ASSERT_EQ(attached.size(), 3U);
  EXPECT_EQ(attached[1].fileName, "c.png");
  EXPECT_EQ(attached[2].fileName, "d.mov");

  // The choices live on in the persona for the next presentation.
  AskViewModel again({customer}, MenuBarType::Complete, settings);
  EXPECT_EQ(again.selectedForm()->id, "100");
  EXPECT_EQ(chosenConst(storedField(again, "category")), "refund");
}

TEST_F(AskFlowTest, AFailedLoadLeavesThePersonaAsItWas) {
  customer->forms = {ticketForm("1", {})};
  customer->instructions = "Earlier";
  // A 500 answer must come back as a server error and leave the persona's forms and instructions
  // untouched.
  scope.service().setAnswer("GET", kConfigPath, support::Answer(500, R"({"message":"down"})"));
  AskViewModel model({customer}, MenuBarType::Ask, settings);
  const auto outcome = load(model, *customer);
  ASSERT_TRUE(outcome);
  ASSERT_TRUE(*outcome);
  EXPECT_TRUE((*outcome)->as<network::NetworkManagerErrorType::ServerError>());
  ASSERT_EQ(customer->forms.size(), 1U);
  EXPECT_EQ(customer->instructions, "Earlier");

  // A successful answer with no forms replaces both, clearing the instructions to nullopt.
  scope.service().setAnswer("GET", kConfigPath, support::Answer(200, R"({"forms":[]})"));
  ASSERT_FALSE(*load(model, *customer));
  EXPECT_TRUE(customer->forms.empty());
  EXPECT_EQ(customer->instructions, std::nullopt);
}

TEST_F(AskFlowTest, APersonaNotOfferedIsNotLoaded) {
  AskViewModel model({customer}, MenuBarType::Ask, settings);
  bool completed = false;
  // A persona whose connector is not among the model's personas completes without error before
  // fetchForms returns, and sends no request.
  model.fetchForms(Persona(7, "flow-key", "another-connector"), std::nullopt,
                   [&](LoadOutcome error) { completed = !error; });
  EXPECT_TRUE(completed);
  EXPECT_EQ(scope.service().requestCount(), 0U);
}

}  // namespace
}  // namespace tarvik::viewmodel::test
