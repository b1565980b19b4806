// What a persona choice changes beyond the form: whose credentials the analytics events carry, which
// launch events go out, and that the progress overlay never outlives the load a person waits for.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "views/cells/UserCell.h"
#include "views/flow/FlowFixture.h"

namespace tarvik::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

std::string configPath(const std::string& name) {
  return "/v1/connectors/connector-" + name + "/ticket-form-config";
}

class AskPersonaAnalyticsTest : public FlowFixture {
 protected:
  // The organisation and API key of every event of that name the service has received, in arrival order.
  [[nodiscard]] std::vector<std::pair<std::string, std::string>> credentialsOf(const std::string& name) {
    std::vector<std::pair<std::string, std::string>> found;
    for (const auto& request : scope.service().requests()) {
      if (request.path != "/v1/pixels/track" || request.queryValue("event") != name) continue;
      found.emplace_back(request.queryValue("org_id").value_or("?"),
                         request.header("X-Api-Key").value_or("?"));
    }
    return found;
  }

  // The persona picker reports a tap on the tile at `index`, as it does for a person's tap.
  bool pickerReports(int index) {
    auto table = flow.form();
    if (!table) return false;
    table->layoutIfNeeded();
    const auto pickers = drivers::findAll<views::UserCell>(*table);
    if (pickers.empty()) return false;
    pickers.front()->didSelectUser(index);
    return true;
  }

  // Waits until the service has been asked for that many form configurations.
  bool loadsAsked(std::size_t count) {
    return drivers::waitUntil([&] { return configRequests().size() >= count; }, support::kPatience);
  }

  // Whether the question row can take the person's typing now.
  bool canAsk() { return flow.typeQuestion("Where is my parcel?"); }
};

TEST_F(AskPersonaAnalyticsTest, EventsAfterAChoiceCarryTheChosenPersonasOrganisationAndKey) {
  start({persona(7, "Buyer"), persona(8, "Seller")});

  ASSERT_TRUE(flow.pickPersona("Seller"));
  ASSERT_TRUE(waitForForms());
  ASSERT_TRUE(flow.typeQuestion("Where is my parcel?"));
  ASSERT_TRUE(support::allExchangesEnded()) << "the events on their way arrive";
  const std::pair<std::string, std::string> seller{"8", "key-Seller"};
  EXPECT_THAT(credentialsOf("support_flow_launched"), ElementsAre(seller));
  EXPECT_THAT(credentialsOf("question_form_shown"), ElementsAre(seller));
  EXPECT_THAT(credentialsOf("question_form_first_input"), ElementsAre(seller))
      << "a later event of the screen";

  ASSERT_TRUE(flow.pickPersona("Buyer"));
  ASSERT_TRUE(waitForForms());
  ASSERT_TRUE(support::allExchangesEnded()) << "the events on their way arrive";
  const std::pair<std::string, std::string> buyer{"7", "key-Buyer"};
  EXPECT_THAT(credentialsOf("support_flow_launched"), UnorderedElementsAre(seller, buyer))
      << "each choice launches again, under its own persona";

  ASSERT_TRUE(flow.typeQuestion("Where is my parcel, please?"));
  ASSERT_TRUE(flow.press("Continue to Solutions"));
  ASSERT_TRUE(drivers::waitUntil(
      [&] {
        return !credentialsOf("intercept_shown").empty() && !credentialsOf("next_button_clicked").empty();
      },
      support::kPatience));
  ASSERT_TRUE(support::allExchangesEnded()) << "the events on their way arrive";
  EXPECT_THAT(credentialsOf("next_button_clicked"), ElementsAre(buyer)) << "the screen's own event";
  EXPECT_THAT(credentialsOf("intercept_shown"), ElementsAre(buyer))
      << "the articles' screen goes on with the last chosen persona's credentials";
}

struct LaunchCase {
  const char* name;
  bool preQuestionConfigured;
  bool preQuestionShown;
  std::vector<std::string> events;
};

class AskLaunchEventsTest : public AskPersonaAnalyticsTest,
                            public ::testing::WithParamInterface<LaunchCase> {};

TEST_P(AskLaunchEventsTest, QuestionFormShownGoesOutOnlyWhenTheQuestionFormIsWhatShows) {
  const auto& c = GetParam();
  if (c.preQuestionConfigured) {
    settings->preQuestionForm = std::make_shared<PreQuestionForm>(
        c.preQuestionShown, std::vector<std::string>{"email"}, "Tell us first");
  }
  start({persona(7, "Buyer")});
  ASSERT_TRUE(waitForForms());

  auto sent = events();
  std::sort(sent.begin(), sent.end());
  EXPECT_EQ(sent, c.events);
}

INSTANTIATE_TEST_SUITE_P(
    PreQuestionForm, AskLaunchEventsTest,
    ::testing::Values(
        LaunchCase{"None", false, false, {"question_form_shown", "support_flow_launched"}},
        LaunchCase{"ConfiguredNotShown", true, false, {"question_form_shown", "support_flow_launched"}},
        LaunchCase{"Shown", true, true, {"support_flow_launched"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A choice whose forms are at hand ends the wait for an earlier choice still loading: the overlay goes at
// once and stays gone when the earlier load answers (and is ignored).
TEST_F(AskPersonaAnalyticsTest, ProgressOverlayGoesWhenALoadedPersonaWinsOverOneStillLoading) {
  auto buyer = persona(7, "Buyer");
  auto seller = persona(8, "Seller");
  start({buyer, seller});
  ASSERT_TRUE(flow.pickPersona("Seller"));
  ASSERT_TRUE(waitForForms());

  service().hold("GET", configPath("Buyer"));
  ASSERT_TRUE(flow.pickPersona("Buyer"));
  ASSERT_TRUE(loadsAsked(2));
  EXPECT_TRUE(isLoading());
  // The overlay keeps a person's taps off the picker, so the second choice comes as the picker reports it.
  ASSERT_TRUE(pickerReports(1));
  EXPECT_FALSE(isLoading()) << "Seller's forms were loaded: nothing to wait for";
  EXPECT_TRUE(canAsk());

  service().release("GET", configPath("Buyer"));
  ASSERT_TRUE(drivers::waitUntil([&] { return !buyer->forms.empty(); }, support::kPatience));
  drivers::runUntilIdle();
  EXPECT_FALSE(isLoading()) << "the ignored load leaves no overlay behind";
  EXPECT_TRUE(seller->isSelected);
  EXPECT_FALSE(buyer->isSelected);
  EXPECT_TRUE(canAsk());
}

// Two loads under way: the earlier one answering first must not take the overlay off the later one's wait.
TEST_F(AskPersonaAnalyticsTest, ProgressOverlayStaysWhileTheWinningChoiceIsStillLoading) {
  auto buyer = persona(7, "Buyer");
  auto seller = persona(8, "Seller");
  start({buyer, seller});
  service().hold("GET", configPath("Buyer"));
  service().hold("GET", configPath("Seller"));

  ASSERT_TRUE(flow.pickPersona("Buyer"));
  ASSERT_TRUE(loadsAsked(1));
  ASSERT_TRUE(pickerReports(1));
  ASSERT_TRUE(loadsAsked(2));

  service().release("GET", configPath("Buyer"));
  ASSERT_TRUE(drivers::waitUntil([&] { return !buyer->forms.empty(); }, support::kPatience));
  drivers::runUntilIdle();
  EXPECT_TRUE(isLoading()) << "Seller's forms are still on their way";

  service().release("GET", configPath("Seller"));
  ASSERT_TRUE(waitForForms());
  EXPECT_TRUE(seller->isSelected);
  EXPECT_TRUE(canAsk());
}

}  // namespace
}  // namespace tarvik::testing
