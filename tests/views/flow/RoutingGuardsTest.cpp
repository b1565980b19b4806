// Where the flow leads a person between the question, the solutions and the ticket form, and what it
// reports on the way.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "tarvik/platform/ProgressOverlay.h"
#include "tarvik/platform/TextView.h"
#include "views/cells/AttachmentCell.h"
#include "views/contact/ContactFormView.h"
#include "views/flow/FlowHarness.h"

namespace tarvik::views::test {
namespace {

constexpr const char* kQuestion = "The app crashes at start";

using support::allExchangesEnded;

bool waitForTicketForm(FlowHarness& flow) {
  return flow.waitFor([&] {
    const auto ask = flow.askScreen();
    return ask && ask->askViewModel->menuBarType() == MenuBarType::Complete &&
           ask->submitBtn->currentTitle() == "Submit Now";
  });
}

bool showsReview(const FlowHarness& flow) {
  const auto root = flow.container();
  return root && root->selectedMenu() == MenuBarType::Review && flow.askScreen() == nullptr;
}

// The description box of the ticket form (its only multi-line input), laid out as it shows now.
std::shared_ptr<platform::TextView> descriptionBox(const FlowHarness& flow) {
  const auto table = flow.person.form();
  if (!table) return nullptr;
  table->layoutIfNeeded();
  const auto boxes = drivers::findAll<platform::TextView>(*table);
  return boxes.empty() ? nullptr : boxes.front();
}

// Whether the form shows a row of that title, marked as mandatory or not.
bool showsRow(const FlowHarness& flow, const std::string& title) {
  return flow.person.row(title) || flow.person.row(title + " *");
}

// A person who empties the description on the ticket form and goes back to the solutions finds the
// question they asked still there the next time they ask for help.
TEST(RoutingGuards, GoingBackWithTheDescriptionEmptiedKeepsTheQuestion) {
  FlowHarness flow;
  flow.start();
  ASSERT_TRUE(flow.typeQuestion(kQuestion));
  ASSERT_TRUE(flow.tapButton("Continue to Solutions"));
  ASSERT_TRUE(flow.waitFor([&] { return showsReview(flow); }));
  drivers::advance(platform::ViewController::kTransitionDuration);
  ASSERT_TRUE(flow.tapButton("I Need Help"));
  ASSERT_TRUE(waitForTicketForm(flow));
  const auto shown = descriptionBox(flow);
  ASSERT_TRUE(shown);
  ASSERT_EQ(shown->text(), kQuestion);

  auto& box = *shown;
  ASSERT_TRUE(drivers::focus(box));
  ASSERT_TRUE(drivers::deleteBackward(box, static_cast<int>(box.text().size())));
  ASSERT_TRUE(drivers::endEditing(box));
  ASSERT_EQ(box.text(), "");

  ASSERT_TRUE(flow.tapButton("Solutions"));
  ASSERT_TRUE(flow.waitFor([&] { return showsReview(flow); }));
  drivers::advance(platform::ViewController::kTransitionDuration);
  ASSERT_TRUE(flow.tapButton("I Need Help"));
  ASSERT_TRUE(waitForTicketForm(flow));
  const auto again = descriptionBox(flow);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->text(), kQuestion);
}

// Continue on the pre-contact form, then the e-mail option: the ticket form asks for what the short
// form left out, the address the reply goes to and the files.
TEST(RoutingGuards, AfterThePreContactFormTheTicketFormAsksForTheAddressAndFiles) {
  FlowHarness flow;
  flow.settings->preContactForm =
      std::make_shared<PreContactForm>(true, std::vector<std::string>{"subject", "category"});
  flow.settings->initialContext = {{"email", "jane@example.com"}};
  flow.settings->allowAttachments = true;
  flow.host->options = SupportOptions{std::make_shared<EmailOption>(), std::make_shared<ChatOption>()};
  flow.start();
  ASSERT_TRUE(flow.askWithoutArticles(kQuestion));
  const auto ask = flow.askScreen();
  ASSERT_TRUE(ask);
  EXPECT_EQ(ask->submitBtn->currentTitle(), "Continue");
  EXPECT_FALSE(showsRow(flow, "Email"));
  EXPECT_FALSE(drivers::findButton(*ask->view(), "Add File"));

  ASSERT_TRUE(flow.fillField("Subject", "Crash"));
  ASSERT_TRUE(flow.chooseOption("Category", "Invoice"));
  ASSERT_TRUE(flow.tapButton("Continue"));
  ASSERT_TRUE(ask->contactFormView);
  ASSERT_TRUE(flow.tapContactOption(0));  // e-mail
  EXPECT_EQ(ask->contactFormView, nullptr);
  EXPECT_EQ(ask->submitBtn->currentTitle(), "Submit Now");
  EXPECT_TRUE(showsRow(flow, "Subject"));
  EXPECT_TRUE(showsRow(flow, "Email"));
  ask->view()->layoutIfNeeded();
  EXPECT_EQ(drivers::findAll<AttachmentCell>(*ask->searchFormTableView).size(), 1U);
  const auto addFile = drivers::findButton(*ask->view(), "Add File");
  ASSERT_TRUE(addFile);
  EXPECT_TRUE(drivers::canTouch(*addFile));
}

struct TileCase {
  std::string name;
  std::function<SupportOptions()> options;
  int reported;
};

class ContactTileTest : public ::testing::TestWithParam<TileCase> {};

// Choosing is reported only where there was a choice: a lone tile on the overlay is no choice.
TEST_P(ContactTileTest, ReportsAChoiceOnlyAmongSeveralTiles) {
  FlowHarness flow;
  flow.host->options = GetParam().options();
  flow.host->takesPhoneCalls = true;
  flow.start();
  ASSERT_TRUE(flow.askWithoutArticles(kQuestion));
  const auto ask = flow.askScreen();
  ASSERT_TRUE(ask && ask->contactFormView);
  const auto tiles = static_cast<int>(flow.host->options->size());
  ASSERT_TRUE(flow.tapContactOption(tiles - 1));  // the phone
  ASSERT_EQ(flow.host->handedOptions.size(), 1U);
  EXPECT_EQ(flow.host->handedOptions[0].first, "phone");
  ASSERT_TRUE(flow.waitForEvent("ticket_form_submission"));
  ASSERT_TRUE(allExchangesEnded());
  const auto events = flow.events();
  EXPECT_EQ(std::count(events.begin(), events.end(), "support_option_selected"), GetParam().reported);
}

INSTANTIATE_TEST_SUITE_P(
    Flow, ContactTileTest,
    ::testing::Values(
        TileCase{"LonePhone", [] { return SupportOptions{std::make_shared<PhoneCallOption>("5550100")}; }, 0},
        TileCase{"EmailAndPhone",
                 [] {
                   return SupportOptions{std::make_shared<EmailOption>(),
                                         std::make_shared<PhoneCallOption>("5550100")};
                 },
                 1}),
    [](const auto& info) { return info.param.name; });

// With several personas, Continue waits for one to be chosen: a question already in the form (as the
// container hands one to a new screen) does not make it go, and the screen's own action sends nothing.
TEST(RoutingGuards, ContinueStaysOffWhileNoPersonaIsChosenThoughAQuestionIsTyped) {
  FlowHarness flow({"Buyer", "Seller"});
  flow.start();
  const auto ask = flow.askScreen();
  ASSERT_TRUE(ask);
  ASSERT_TRUE(allExchangesEnded());
  ask->askViewModel->textDescription = kQuestion;
  ask->changeBtnState(true);  // as after any change of the form

  EXPECT_FALSE(ask->continueBtn->isEnabled());
  EXPECT_FALSE(flow.tapButton("Continue to Solutions"));
  ask->continueBtnAction();  // what the button would do, were it tapped
  ASSERT_EQ(flow.askScreen(), ask) << "still asking";
  EXPECT_FALSE(ask->continueBtn->isEnabled());
  ASSERT_TRUE(allExchangesEnded());
  EXPECT_TRUE(flow.requestsTo("solutions/search").empty());
  const auto events = flow.events();
  EXPECT_THAT(events, ::testing::Not(::testing::Contains("next_button_clicked")));
  EXPECT_THAT(events, ::testing::Not(::testing::Contains("question_form_submission")));

  // Once a persona is chosen, the same question goes.
  ASSERT_TRUE(flow.person.pickPersona("Buyer"));
  ASSERT_TRUE(flow.waitFor([&] { return !platform::ProgressOverlay::isShown(*ask->view()); }));
  EXPECT_TRUE(ask->continueBtn->isEnabled());
}

}  // namespace
}  // namespace tarvik::views::test
