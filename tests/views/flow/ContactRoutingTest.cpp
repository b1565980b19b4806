// Where a person goes when no article helps: the host's options, handed on at once or offered on the
// overlay, and what choosing one does.
#include <gtest/gtest.h>

#include "sdk/Constants.h"
#include "tarvik/platform/Application.h"
#include "views/contact/ContactFormView.h"
#include "views/flow/FlowHarness.h"

namespace tarvik::views::test {
namespace {

// Typed as the question in every flow test here; the last test also expects it back in the
// description after returning to the articles.
constexpr const char* kQuestion = "The app crashes at start";

// Builds a community option for the link. When rawType is given, it overwrites the option's type
// with that raw value cast to ContactType, as UnknownKindWithALink does with 7.
std::shared_ptr<SupportOption> community(const std::string& link, std::optional<std::int64_t> rawType = {}) {
  auto option = std::make_shared<CommunityOption>(link);
  if (rawType) option->type = static_cast<ContactType>(*rawType);
  return option;
}

// What the person sees after the question: still the Ask step, the ticket form, or the options overlay.
std::string outcome(FlowHarness& flow) {
  const auto ask = flow.askScreen();
  if (!ask) return "no ask screen";
  // Built in a fixed order so that one expected string covers a whole case: "ask" or "complete" by
  // the menu bar, then the overlay's option count, or on Complete without an overlay the submit
  // button's title, then each option handed to the host, then each opened URL. For example, a lone
  // e-mail option gives "complete Submit Now".
  std::string shown = ask->askViewModel->menuBarType() == MenuBarType::Ask ? "ask" : "complete";
  if (ask->contactFormView) {
    shown += " overlay(" + std::to_string(ask->contactFormView->supportOptions().size()) + ")";
  } else if (ask->askViewModel->menuBarType() == MenuBarType::Complete) {
    shown += " " + ask->submitBtn->currentTitle().value_or("");
  }
  for (const auto& [kind, context] : flow.host->handedOptions) shown += " host:" + kind;
  for (const auto& url : platform::Application::shared().openedURLs()) shown += " opened:" + url;
  return shown;
}

struct RouteCase {
  std::string name;
  std::function<SupportOptions()> options;
  std::string outcome;
};

class ContactRouteTest : public ::testing::TestWithParam<RouteCase> {
 protected:
  // The application object is shared, and it gathers opened URLs across cases; resetting it keeps
  // one case's URLs out of the next case's outcome.
  void TearDown() override { platform::Application::shared().reset(); }
};

// A lone option other than e-mail or phone is handed on at once and the question stays on screen; any
// other list leads to the Complete step.
TEST_P(ContactRouteTest, RoutesTheHostsOptions) {
  FlowHarness flow;
  // Set before start so the delegate's getSupportOptions returns them when the flow asks.
  flow.host->options = GetParam().options();
  flow.start();
  // The search finds no article, so the flow turns to the host's options right after the question.
  ASSERT_TRUE(flow.askWithoutArticles(kQuestion));
  EXPECT_EQ(outcome(flow), GetParam().outcome);
}

// The expected strings encode the rule: chat and custom go to the host; a community link opens
// only when it is an absolute web address, whatever its kind, and otherwise nothing happens;
// e-mail alone gives the ticket form; phone alone, none or two options give the overlay.
INSTANTIATE_TEST_SUITE_P(
    Flow, ContactRouteTest,
    ::testing::Values(
        RouteCase{"Chat", [] { return SupportOptions{std::make_shared<ChatOption>()}; }, "ask host:chat"},
        RouteCase{"Custom", [] { return SupportOptions{std::make_shared<CustomContactOption>("Visit")}; },
                  "ask host:custom"},
        RouteCase{"CommunityLink",
                  [] { return SupportOptions{community("https://forum.example.com/t?id=1")}; },
                  "ask opened:https://forum.example.com/t?id=1"},
        RouteCase{"UnknownKindWithALink",
                  [] { return SupportOptions{community("http://forum.example.com", 7)}; },
                  "ask opened:http://forum.example.com"},
        RouteCase{"ScriptLink", [] { return SupportOptions{community("javascript:alert(1)")}; }, "ask"},
        RouteCase{"AppLink", [] { return SupportOptions{community("otherapp://pay?to=me")}; }, "ask"},
        RouteCase{"Email", [] { return SupportOptions{std::make_shared<EmailOption>()}; },
                  "complete Submit Now"},
        RouteCase{"Phone", [] { return SupportOptions{std::make_shared<PhoneCallOption>("555 0100")}; },
                  "complete overlay(1)"},
        RouteCase{"None", [] { return SupportOptions{}; }, "complete overlay(0)"},
        RouteCase{"Two",
                  [] {
                    // Two options show the overlay even with e-mail among them.
                    return SupportOptions{std::make_shared<EmailOption>(), std::make_shared<ChatOption>()};
                  },
                  "complete overlay(2)"}),
    [](const auto& info) { return info.param.name; });

struct PhoneCase {
  std::string name;
  std::string number;
  // When true, the host's configurePhoneCall records the option and returns true, and no tel
  // address is opened.
  bool hostTakesCalls;
  std::string outcome;
};

class PhoneOptionTest : public ::testing::TestWithParam<PhoneCase> {
 protected:
  void TearDown() override { platform::Application::shared().reset(); }
};

// Only what dials reaches the phone; a host that places calls itself gets the option instead.
TEST_P(PhoneOptionTest, DialsOnlyWhatDials) {
  FlowHarness flow;
  // E-mail comes first so the phone tile sits at index 1, and with two options the overlay stays
  // up after the tap.
  flow.host->options =
      SupportOptions{std::make_shared<EmailOption>(), std::make_shared<PhoneCallOption>(GetParam().number)};
  flow.host->takesPhoneCalls = GetParam().hostTakesCalls;
  flow.start();
  ASSERT_TRUE(flow.askWithoutArticles(kQuestion));
  ASSERT_TRUE(flow.tapContactOption(1));
  EXPECT_EQ(outcome(flow), GetParam().outcome);
  // Both events are awaited, since each travels on its own connection and they can arrive in
  // either order.
  ASSERT_TRUE(
      flow.waitForEvents({Constants::eventTicketFormSubmission, Constants::eventSupportOptionSelected}));
  // Every case expects type "phone" and implicit true: after dialing, when there is nothing to
  // dial, and when the host takes the call.
  EXPECT_EQ(flow.eventMetadata(Constants::eventSupportOptionSelected)["type"], "phone");
  EXPECT_EQ(flow.eventMetadata(Constants::eventSupportOptionSelected)["implicit"], true);
}

// Formatted keeps '+' and digits, ServiceCode keeps '*' and writes '#' as %23, a number with
// nothing to dial opens nothing, and a host that takes calls gets the option instead.
INSTANTIATE_TEST_SUITE_P(
    Flow, PhoneOptionTest,
    ::testing::Values(PhoneCase{"Formatted", "+1 (555) 010-0100", false,
                                "complete overlay(2) opened:tel:+15550100100"},
                      PhoneCase{"ServiceCode", "*21#", false, "complete overlay(2) opened:tel:*21%23"},
                      PhoneCase{"NothingToDial", "ask us", false, "complete overlay(2)"},
                      PhoneCase{"HostPlacesTheCall", "555 0100", true, "complete overlay(2) host:phone"}),
    [](const auto& info) { return info.param.name; });

TEST(ContactOptions, TheOverlayGoesBackToTheSolutionsOrHidesItsButtonWithoutAny) {
  FlowHarness flow;
  flow.host->options = SupportOptions{std::make_shared<EmailOption>(), std::make_shared<ChatOption>()};
  flow.start();
  ASSERT_TRUE(flow.askWithoutArticles(kQuestion));
  const auto ask = flow.askScreen();
  ASSERT_TRUE(ask && ask->contactFormView);
  // No article was found, so the overlay has no solutions to lead back to and hides that button.
  EXPECT_TRUE(ask->contactFormView->solutionsBtn->hidden) << "no solutions to go back to";
  ASSERT_TRUE(flow.waitForEvent(Constants::eventSupportOptionsViewed));

  // The e-mail tile turns the screen into the ticket form.
  ASSERT_TRUE(flow.tapContactOption(0));
  // The same ask screen is kept: the overlay is removed and the ticket form takes its place.
  EXPECT_EQ(ask->contactFormView, nullptr);
  EXPECT_EQ(ask->submitBtn->currentTitle(), Constants::submitNow());
  ASSERT_TRUE(flow.waitForEvents({Constants::eventTicketFormShown, Constants::eventSupportOptionSelected}));
  // Choosing the e-mail tile is reported with type "ticket".
  EXPECT_EQ(flow.eventMetadata(Constants::eventSupportOptionSelected)["type"], "ticket");
}

TEST(ContactOptions, ThePreContactFormLeadsToTheOptionsAndBackAgain) {
  FlowHarness flow;
  // With the pre-contact form on, the question leads to a form with a Continue button rather than
  // straight to the overlay.
  flow.settings->preContactForm->show = true;
  flow.host->options = SupportOptions{std::make_shared<EmailOption>(), std::make_shared<ChatOption>()};
  flow.start();
  ASSERT_TRUE(flow.askWithoutArticles(kQuestion));
  const auto ask = flow.askScreen();
  ASSERT_TRUE(ask);
  EXPECT_EQ(ask->contactFormView, nullptr);
  EXPECT_EQ(ask->submitBtn->currentTitle(), Constants::continueBtnTitle());
  // The number of option requests so far, so the check below can show that Continue asks the host
  // exactly once more.
  const auto asked = flow.host->optionContexts.size();

  ASSERT_TRUE(flow.fillField("Email", "jane@example.com"));
  ASSERT_TRUE(flow.fillField("Subject", "Crash"));
  ASSERT_TRUE(flow.chooseOption("Category", "Invoice"));
  ASSERT_TRUE(flow.tapButton(Constants::continueBtnTitle()));
  ASSERT_TRUE(ask->contactFormView);
  EXPECT_EQ(flow.host->optionContexts.size(), asked + 1);
  // The newest request's context carries the subject typed into the pre-contact form.
  EXPECT_EQ(flow.host->optionContexts.back()["subject"], "Crash") << "asked with the pre-contact answers";
  EXPECT_FALSE(ask->contactFormView->solutionsBtn->hidden);
  EXPECT_EQ(ask->contactFormView->solutionsBtn->currentTitle(), Constants::back());

  // Back removes the overlay and returns to the pre-contact form, with Continue still enabled.
  ASSERT_TRUE(drivers::tap(*ask->contactFormView->solutionsBtn));
  EXPECT_EQ(ask->contactFormView, nullptr);
  EXPECT_EQ(ask->submitBtn->currentTitle(), Constants::continueBtnTitle());
  EXPECT_TRUE(ask->askViewModel->isContinueEnabled);
}

TEST(ContactOptions, MoreHelpOffersTheOptionsAndSolutionsLeadsBackToTheArticles) {
  FlowHarness flow;
  flow.host->options = SupportOptions{std::make_shared<EmailOption>(), std::make_shared<ChatOption>()};
  flow.start();
  ASSERT_TRUE(flow.typeQuestion(kQuestion));
  ASSERT_TRUE(flow.tapButton(Constants::continueToSolutions()));
  // The ask screen leaves the container once the articles are shown.
  ASSERT_TRUE(flow.waitFor([&] { return flow.askScreen() == nullptr; }));
  ASSERT_TRUE(flow.tapButton(Constants::iNeedHelp()));
  const auto ask = flow.askScreen();
  ASSERT_TRUE(ask && ask->contactFormView);
  // Two option requests are expected: the first from the container, the second from the Complete
  // step.
  ASSERT_EQ(flow.host->optionContexts.size(), 2U) << "the container, then the Complete step";
  ASSERT_FALSE(flow.host->searchContexts.empty());
  // The container's request uses the same context as the last search request.
  EXPECT_EQ(flow.host->optionContexts.front(), flow.host->searchContexts.back())
      << "the container asks with the context of the search";
  EXPECT_FALSE(ask->contactFormView->solutionsBtn->hidden);
  EXPECT_FALSE(ask->solutionsBtn->hidden);

  ASSERT_TRUE(drivers::tap(*ask->contactFormView->solutionsBtn));
  EXPECT_EQ(flow.askScreen(), nullptr) << "back on the articles";
  // Going back selects the Review menu and keeps the question as the description.
  EXPECT_EQ(flow.container()->selectedMenu(), MenuBarType::Review);
  EXPECT_EQ(flow.container()->descriptionText(), kQuestion);
}

TEST(ContactOptions, AFlowClosedDuringTheSearchIgnoresTheAnswer) {
  using support::allExchangesEnded;
  FlowHarness flow;
  flow.start();
  ASSERT_TRUE(flow.typeQuestion(kQuestion));
  ASSERT_TRUE(allExchangesEnded(0));
  // The service keeps the search unanswered until release, so the flow can be closed while the
  // search is pending.
  flow.service().hold("POST", "/v1/solutions/search");
  ASSERT_TRUE(flow.tapButton(Constants::continueToSolutions()));
  ASSERT_TRUE(flow.waitFor([&] { return !flow.requestsTo("solutions/search").empty(); }));
  ASSERT_TRUE(allExchangesEnded(1)) << "only the search is left";
  // The events recorded before closing; the check at the end expects this list to stay the same.
  const auto sentBeforeClosing = flow.events();
  // Held weakly so the test itself does not keep the container alive; it is expected to have
  // expired by the end.
  const std::weak_ptr<HelperViewController> container = flow.container();
  ASSERT_FALSE(container.expired());
  flow.sdk->stopTarvik();  // the host ends the flow while the search runs
  drivers::advance(1);
  ASSERT_TRUE(flow.isClosed());

  // The answer arrives after the flow has closed. Running the queue and advancing time gives any
  // pending handler a chance to act before the checks.
  flow.service().release("POST", "/v1/solutions/search");
  ASSERT_TRUE(allExchangesEnded(0));
  drivers::runUntilIdle();
  drivers::advance(1);
  ASSERT_TRUE(allExchangesEnded(0));
  EXPECT_TRUE(flow.isClosed());
  EXPECT_EQ(flow.events(), sentBeforeClosing) << "nothing is reported after closing";
  // If the container still lives, it must not have moved past Ask; either way, it is expected to
  // have expired.
  if (const auto root = container.lock()) {
    EXPECT_EQ(root->selectedMenu(), MenuBarType::Ask) << "the closed flow moved on";
  }
  EXPECT_TRUE(container.expired());
}

}  // namespace
}  // namespace tarvik::views::test
