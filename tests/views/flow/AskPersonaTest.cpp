/*
 * Tests how the ask screen picks a persona and loads that persona's ticket-form configuration from
 * the loopback service. Each test starts the flow with personas built by the fixture. It then
 * holds, releases or sets answers for the config request and checks four things: the requests
 * sent, the chosen persona, the table's section count and the progress overlay. The helpers get
 * the current screen and container by casting what the flow shows, so they only give usable
 * pointers while the ask screen and its helper container are shown.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "views/flow/AskViewController.h"
#include "views/flow/FlowFixture.h"
#include "views/flow/HelperViewController.h"

namespace tarvik::testing {
namespace {

using views::AskViewController;

// Path of a persona's ticket-form config request. For example, "Buyer" gives
// "/v1/connectors/connector-Buyer/ticket-form-config", the path the tests hold, release and
// compare against.
std::string configPath(const std::string& name) {
  return "/v1/connectors/connector-" + name + "/ticket-form-config";
}

class AskPersonaTest : public FlowFixture {
 protected:
  // dynamic_pointer_cast yields null when the shown screen is not an AskViewController, so the
  // callers that dereference it need the ask screen on top.
  [[nodiscard]] std::shared_ptr<AskViewController> ask() const {
    return std::dynamic_pointer_cast<AskViewController>(flow.screen());
  }
  // Compared by pointer with the personas given to start, so the same object must be chosen, not a
  // copy.
  [[nodiscard]] std::shared_ptr<Persona> chosen() const { return ask()->askViewModel->selectedUser(); }
  // Empty when the container holds no session identifier; the tests compare it with each request's
  // x-session-id header.
  [[nodiscard]] std::string sessionId() const {
    return std::dynamic_pointer_cast<views::HelperViewController>(flow.container())
        ->sessionIdentifier.value_or("");
  }
};

TEST_F(AskPersonaTest, OnePersonaIsChosenAndItsFormsLoadBehindTheProgressOverlay) {
  auto buyer = persona(7, "Buyer");
  // The hold is set before start so the single persona's load, which begins without a tap, stays
  // pending and the overlay can be seen.
  service().hold("GET", configPath("Buyer"));
  start({buyer});

  EXPECT_TRUE(isLoading());
  EXPECT_FALSE(flow.typeQuestion("Typed under the overlay")) << "the overlay keeps touches off the form";
  // Releasing lets the held answer arrive; waitForForms then waits for the load to finish.
  service().release("GET", configPath("Buyer"));
  ASSERT_TRUE(waitForForms());
  ASSERT_EQ(configRequests().size(), 1U);
  const auto request = configRequests().front();
  EXPECT_EQ(request.path, configPath("Buyer"));
  EXPECT_EQ(request.header("x-session-id"), sessionId());
  // The API key header carries the key of the persona that was built for "Buyer".
  EXPECT_EQ(request.header("X-Api-Key"), "key-Buyer");

  EXPECT_EQ(chosen(), buyer);
  EXPECT_EQ(buyer->forms.size(), 2U) << "the loaded forms stay with the host's persona";
  EXPECT_EQ(sections(), 2) << "header and question, no persona picker";
  // Events are sent without waiting for their answers: let every exchange end first.
  ASSERT_TRUE(support::allExchangesEnded());
  // Each event travels on its own connection: the service may see them in either order.
  EXPECT_THAT(events(), ::testing::UnorderedElementsAre("support_flow_launched", "question_form_shown"));
}

// With more than one persona no load begins until a persona is tapped.
TEST_F(AskPersonaTest, SeveralPersonasWaitForATapThenLoadTheTappedOne) {
  auto buyer = persona(7, "Buyer");
  auto seller = persona(8, "Seller");
  start({buyer, seller, persona(9, "Partner")});

  EXPECT_FALSE(isLoading());
  EXPECT_TRUE(configRequests().empty());
  EXPECT_EQ(sections(), 2) << "header and persona picker";
  // Row 0 of section 1 is the persona picker; with three tiles it takes two lines, giving a height
  // of 110.
  EXPECT_EQ(flow.form()->heightForRow(platform::IndexPath::forRow(0, 1)), 110) << "three tiles: two lines";
  EXPECT_FALSE(flow.press("Continue to Solutions")) << "disabled until a question is typed";

  ASSERT_TRUE(flow.pickPersona("Seller"));
  ASSERT_TRUE(waitForForms());
  ASSERT_EQ(configRequests().size(), 1U);
  EXPECT_EQ(configRequests().front().path, configPath("Seller"));
  EXPECT_EQ(configRequests().front().header("x-session-id"), sessionId());
  EXPECT_EQ(chosen(), seller);
  EXPECT_EQ(sections(), 3) << "the question row appears";

  // Buyer is loaded once, as the second request. Choosing Seller again must reuse its stored forms
  // without a new request or the overlay.
  ASSERT_TRUE(flow.pickPersona("Buyer"));
  ASSERT_TRUE(waitForForms());
  ASSERT_TRUE(flow.pickPersona("Seller"));
  EXPECT_FALSE(isLoading()) << "forms loaded before are shown at once";
  EXPECT_EQ(configRequests().size(), 2U);
  EXPECT_EQ(chosen(), seller);
}

TEST_F(AskPersonaTest, OnlyTheLatestChoiceAppliesWhenAnEarlierLoadAnswersLater) {
  auto buyer = persona(7, "Buyer");
  auto seller = persona(8, "Seller");
  start({buyer, seller});
  // The hold comes after start, so only Buyer's request waits while Seller's answers at once.
  service().hold("GET", configPath("Buyer"));

  ASSERT_TRUE(flow.pickPersona("Buyer"));
  // Waits until Buyer's request is really out, so the second choice lands while that load is in
  // flight.
  ASSERT_TRUE(drivers::waitUntil([&] { return configRequests().size() == 1; }, support::kPatience));
  // The progress overlay keeps a person's taps off the picker while Buyer loads, so the second choice comes
  // as the picker reports it.
  EXPECT_FALSE(flow.pickPersona("Seller"));
  // Calls the picker's delegate method directly, as the picker would report a choice the overlay
  // kept from the tap driver.
  ask()->didSelectUserType(seller);
  ASSERT_TRUE(drivers::waitUntil([&] { return chosen() == seller; }, support::kPatience));
  EXPECT_FALSE(isLoading());

  service().release("GET", configPath("Buyer"));
  // The late answer is stored in Buyer's own forms first. runUntilIdle then lets any work it
  // queued run before the checks.
  ASSERT_TRUE(drivers::waitUntil([&] { return !buyer->forms.empty(); }, support::kPatience));
  drivers::runUntilIdle();
  EXPECT_EQ(chosen(), seller) << "the earlier load answered last and must not win";
  EXPECT_FALSE(buyer->isSelected);
  EXPECT_FALSE(isLoading());
}

TEST_F(AskPersonaTest, FailedLoadOfTheOnlyPersonaCanBeTriedAgain) {
  // The service fails the only persona's load with a 500 and an error message; waitForForms
  // returns once that load ends.
  service().setAnswer("GET", configPath("Buyer"),
                      support::Answer{500, R"({"error_message":"Down for a moment"})"});
  auto buyer = persona(7, "Buyer");
  start({buyer});
  ASSERT_TRUE(waitForForms());

  auto alert = drivers::presentedAlert(*host);
  ASSERT_NE(alert, nullptr);
  EXPECT_EQ(alert->title, "Error");
  EXPECT_EQ(sections(), 1) << "only the header: no form to fill";
  EXPECT_FALSE(flow.press("Continue to Solutions"));

  // The answer is swapped to a success fixture before Try Again, so the retry gets forms.
  service().setAnswer(
      "GET", configPath("Buyer"),
      support::Answer{200, support::LoopbackService::fixture("viewmodel-ticket-config.json")});
  // Waiting out the transition lets the alert finish appearing before its action is tapped; the
  // second wait lets it go away.
  drivers::advance(platform::ViewController::kTransitionDuration);
  ASSERT_TRUE(drivers::tapAlertAction(*host, "Try Again"));
  drivers::advance(platform::ViewController::kTransitionDuration);
  ASSERT_TRUE(waitForForms());
  EXPECT_EQ(chosen(), buyer);
  EXPECT_TRUE(flow.typeQuestion("My parcel never arrived"));
  EXPECT_TRUE(flow.press("Continue to Solutions")) << "the form can be completed after the retry";
}

// With several personas the failed load leaves no persona chosen and offers only one alert action,
// since picking again retries.
TEST_F(AskPersonaTest, FailedLoadWithSeveralPersonasShowsOneErrorAndLeavesTheTable) {
  service().setAnswer("GET", configPath("Seller"), support::Answer{500, R"({"error_message":"Down"})"});
  start({persona(7, "Buyer"), persona(8, "Seller")});

  ASSERT_TRUE(flow.pickPersona("Seller"));
  ASSERT_TRUE(waitForForms());
  auto alert = drivers::presentedAlert(*host);
  ASSERT_NE(alert, nullptr);
  EXPECT_EQ(alert->title, "Error");
  EXPECT_EQ(alert->actions().size(), 1U) << "the picker is the way to try again";
  EXPECT_EQ(chosen(), nullptr);
  // Header and persona picker remain, but no question row.
  EXPECT_EQ(sections(), 2);
}

}  // namespace
}  // namespace tarvik::testing
