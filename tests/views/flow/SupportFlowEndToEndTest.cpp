// The whole flow through the public entry object, as a person walks it, against the loopback service.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "network/NetworkReachabilityStatus.h"
#include "sdk/Constants.h"
#include "support/ScratchFolder.h"
#include "tarvik/platform/Bundle.h"
#include "tarvik/platform/CaptchaClient.h"
#include "tarvik/platform/MailComposeViewController.h"
#include "tarvik/platform/PhotoLibrary.h"
#include "tarvik/platform/ProgressOverlay.h"
#include "views/attachments/AttachmentHandler.h"
#include "views/cells/AttachmentCell.h"
#include "views/cells/UserCell.h"
#include "views/cells/UserTypeCell.h"
#include "views/confirmation/CloseConfirmationView.h"
#include "views/flow/FlowHarness.h"
#include "views/flow/PickedMedia.h"
#include "views/flow/TicketFormFixture.h"
#include "views/review/ReviewViewController.h"

namespace tarvik::views::test {
namespace {

using ::testing::ElementsAre;
using Phases = std::vector<std::vector<std::string>>;

// Events sent together may reach the service in either order; those of later steps come later.
::testing::AssertionResult arrivedInPhases(const std::vector<std::string>& events, const Phases& phases) {
  // Moves one iterator through the events. Each phase takes the next phase.size() events and
  // compares them with the phase after sorting both, so order within a phase is free but phases
  // must follow each other. For example, with phases {a, b} then {c}, the events b, a, c pass,
  // while a, c, b fail on the first phase.
  auto at = events.begin();
  for (const auto& phase : phases) {
    if (static_cast<std::size_t>(events.end() - at) < phase.size()) {
      return ::testing::AssertionFailure() << "too few events for phase starting " << phase.front();
    }
    std::vector<std::string> got(at, at + static_cast<std::ptrdiff_t>(phase.size()));
    auto wanted = phase;
    std::sort(got.begin(), got.end());
    std::sort(wanted.begin(), wanted.end());
    if (got != wanted)
      return ::testing::AssertionFailure() << "phase starting " << phase.front() << " differs";
    at += static_cast<std::ptrdiff_t>(phase.size());
  }
  // Events left after the last phase also fail the check.
  if (at != events.end()) return ::testing::AssertionFailure() << "more events than expected: " << *at;
  return ::testing::AssertionSuccess();
}

// Space-separated, with a trailing space, for use in failure messages.
std::string joined(const std::vector<std::string>& events) {
  std::string text;
  for (const auto& event : events) text += event + " ";
  return text;
}

constexpr const char* kQuestion = "My printer prints blank pages";

// Null when there is no container, it has no child, or its child is not the Review screen.
std::shared_ptr<ReviewViewController> reviewScreen(const FlowHarness& flow) {
  const auto root = flow.container();
  if (!root || root->children().empty()) return nullptr;
  return std::dynamic_pointer_cast<ReviewViewController>(root->children().front());
}

TEST(SupportFlowEndToEnd, ASolvedQuestionEndsOnTheSolvedConfirmationThatClosesByItself) {
  // Each step's events are all in before the person takes the next, so that they come in phases.
  const Phases phases = {{Constants::eventSupportFlowLaunched, Constants::eventQuestionFormShown},
                         {Constants::eventQuestionFormFirstInput},
                         {Constants::eventNextBtnClicked, Constants::eventQuestionFormSubmission,
                          Constants::eventInterceptShown, Constants::eventSolutionsViewed},
                         {Constants::eventDeflection},
                         {Constants::eventAcknowledgeDeflection}};
  FlowHarness flow;
  flow.start();
  // Each phase is waited for before the next action, so its events all come before those of the
  // next phase.
  ASSERT_TRUE(flow.waitForEvents(phases[0]));
  ASSERT_TRUE(flow.typeQuestion(kQuestion));
  ASSERT_TRUE(flow.waitForEvents(phases[1]));
  ASSERT_TRUE(flow.tapButton(Constants::continueToSolutions()));
  ASSERT_TRUE(flow.waitFor([&] { return reviewScreen(flow) != nullptr; }));
  // With the default loopback search, two articles are shown.
  EXPECT_EQ(reviewScreen(flow)->faqs.size(), 2U);
  ASSERT_TRUE(flow.waitForEvents(phases[2]));
  const auto search = flow.requestsTo("solutions/search");
  ASSERT_EQ(search.size(), 1U);
  EXPECT_EQ(search[0].jsonBody()["query"], kQuestion);

  ASSERT_TRUE(flow.tapButton(Constants::solved()));
  ASSERT_TRUE(flow.waitForEvents(phases[3]));
  const auto ask = flow.askScreen();
  ASSERT_TRUE(ask && ask->confirmationView);
  // The confirmation is shown from the Review step.
  EXPECT_EQ(ask->confirmationView->menuType(), MenuBarType::Review);
  EXPECT_FALSE(ask->confirmationView->hidden);

  // Runs the clock one tick past the countdown's start value, so the confirmation closes the flow
  // by itself.
  drivers::advance(CloseConfirmationView::kCountdownStart + 1);
  ASSERT_TRUE(flow.waitFor([&] { return flow.isClosed(); }));
  ASSERT_TRUE(flow.waitForEvents(phases[4]));
  const auto events = flow.events();
  EXPECT_TRUE(arrivedInPhases(events, phases)) << joined(events);
  // The query reported with the next-button event holds the question as description and an empty
  // subject.
  EXPECT_EQ(flow.eventMetadata(Constants::eventNextBtnClicked)["query"],
            (nlohmann::json{{"description", kQuestion}, {"subject", ""}}));
}

// Up to the ticket form: no article is found, and without a host answer the lone e-mail option opens the
// ticket form at once; then the person fills it in.
class TicketFlowTest : public TicketFormFixture {
 protected:
  void SetUp() override {
    // The base SetUp runs first; the settings below are changed before openTicketForm, which reads
    // them.
    TicketFormFixture::SetUp();
    flow.settings->requireCaptcha = true;
    flow.settings->initialContext = {{"tags", {"app"}}};
    flow.settings->supportEmail = "support@example.com";
    platform::MailComposeViewController::setCanSendMail(true);
    ASSERT_TRUE(openTicketForm());
    const auto ask = flow.askScreen();
    EXPECT_EQ(ask->contactFormView, nullptr);
    // Submit stays off until every required field is filled, and is on again after the last one
    // below.
    EXPECT_FALSE(ask->submitBtn->isEnabled());
    ASSERT_TRUE(flow.fillField("Email", "jane@example.com"));
    ASSERT_TRUE(flow.fillField("Subject", "Blank pages"));
    ASSERT_TRUE(flow.chooseOption("Category", "Refund"));
    ASSERT_TRUE(flow.chooseOption("Reason", "Damaged"));
    ASSERT_TRUE(flow.fillField("Order number", "A-1"));
    EXPECT_TRUE(ask->submitBtn->isEnabled());
  }

  // Resets the global mail switch after the base teardown, so later tests find it off.
  void TearDown() override {
    TicketFormFixture::TearDown();
    platform::MailComposeViewController::setCanSendMail(false);
  }

  // True only when the size label is visible and reads exactly the 10 MB warning.
  [[nodiscard]] bool showsSizeWarning() const {
    const auto row = attachmentRow();
    return row && !row->sizeLimitLabel->hidden &&
           row->sizeLimitLabel->text() == "Total size of attachments must be less than 10 MB";
  }

  // What the person typed and chose, as the service must receive it.
  static nlohmann::json expectedProperties() {
    // Options chosen by their shown title are sent as lower-case values, for example "Refund" as
    // "refund".
    return {{"email", "jane@example.com"}, {"subject", "Blank pages"}, {"description", kQuestion},
            {"category", "refund"},        {"reason", "damaged"},      {"order", "A-1"}};
  }
};

TEST_F(TicketFlowTest, TheTicketCarriesEveryAnswerAndTheTokenAndEndsOnMessageSent) {
  // The challenge succeeds at once with a fixed token, which the ticket body is expected to carry.
  platform::CaptchaClient::setProvider(
      [](const platform::CaptchaChallenge&) { return platform::CaptchaResult::success("captcha-token"); });
  const auto ask = flow.askScreen();
  // A photo the library names as HEIC whose bytes are PNG goes as PNG, bytes untouched.
  const std::string png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR-picked-bytes", 25);
  ASSERT_TRUE(attachPhoto(png, "IMG_0001.HEIC"));
  ASSERT_EQ(ask->askViewModel->attachments.size(), 1U);
  // The row shows the corrected name followed by the attachment's size text.
  EXPECT_TRUE(drivers::findLabel(*ask->view(), "IMG_0001.png " + ask->askViewModel->attachments[0].sizeStr));
  ASSERT_TRUE(flow.tapButton(Constants::submitNow()));
  // Again, while the challenge of the first is still up: the tap lands and nothing more is sent.
  EXPECT_TRUE(flow.tapButton(Constants::submitNow()));
  // Only one ticket is expected even though submit was tapped twice.
  ASSERT_TRUE(waitForTickets(1));

  const nlohmann::json expected = {
      {"tags", {"app"}},
      {"properties", expectedProperties()},
      {"attachments",
       {{{"filename", "IMG_0001.png"}, {"content_base64", base64Lines(png)}, {"content_type", "image/png"}}}},
      {"captcha", "captcha-token"}};
  EXPECT_EQ(tickets(), std::vector<nlohmann::json>{expected});
  ASSERT_TRUE(ask->confirmationView);
  EXPECT_EQ(ask->confirmationView->menuType(), MenuBarType::Complete);
  EXPECT_TRUE(drivers::findLabel(*ask->confirmationView, Constants::msgSent()));

  const Phases ticketPhases = {
      {Constants::eventTicketFormShown, Constants::eventTicketFormFirstInput, Constants::eventRecaptchaLoaded,
       Constants::eventTicketSubmission, Constants::eventTicketFormSubmission, Constants::eventTicketCreated},
      {Constants::eventCloseSupportFlow}};
  // All of the ticket's events are in before Done, so that closing is reported after them.
  ASSERT_TRUE(flow.waitForEvents(ticketPhases[0]));
  ASSERT_TRUE(flow.tapButton(Constants::done()));
  ASSERT_TRUE(flow.waitFor([&] { return flow.isClosed(); }));
  ASSERT_TRUE(flow.waitForEvents(ticketPhases[1]));
  EXPECT_EQ(tickets().size(), 1U);
  auto events = flow.events();
  // Keeps only events named in ticketPhases, since the earlier steps' events are recorded as well.
  std::erase_if(events, [&](const std::string& event) {
    return std::none_of(ticketPhases.begin(), ticketPhases.end(), [&](const auto& phase) {
      return std::find(phase.begin(), phase.end(), event) != phase.end();
    });
  });
  EXPECT_TRUE(arrivedInPhases(events, ticketPhases)) << joined(events);
}

TEST_F(TicketFlowTest, APhotoWithoutANameIsNamedAfterItsBytes) {
  // 17 bytes, given with their length because of the embedded zeros; with no library name the
  // photo is expected to be called photo-1.jpeg.
  const std::string jpeg("\xFF\xD8\xFF\xE0\0\x10JFIF\0-picked", 17);
  ASSERT_TRUE(attachPhoto(jpeg, std::nullopt));
  const auto& attached = flow.askScreen()->askViewModel->attachments;
  ASSERT_EQ(attached.size(), 1U);
  EXPECT_EQ(attached[0].fileName, "photo-1.jpeg");
  EXPECT_EQ(attached[0].totalBytesCount, 17);
}

// A movie past the limit is refused on its size alone: a gigabyte file is never read. The warning goes
// once the total is under the limit again.
TEST_F(TicketFlowTest, AMovieTooLargeIsRefusedBeforeItIsReadAndTheWarningClearsLater) {
  const support::ScratchFolder dir("flow");
  const auto small = dir / "tarvik-flow-small.mov";
  const auto huge = dir / "tarvik-flow-huge.mov";
  std::ofstream(small, std::ios::binary) << std::string(2048, 'm');
  { std::ofstream create(huge, std::ios::binary); }
  // Sets the file to 1 << 30 = 1,073,741,824 bytes without writing them.
  std::filesystem::resize_file(huge, std::uintmax_t{1} << 30);  // sparse: costs no disk

  ASSERT_TRUE(attachMovie(small));
  // The call still succeeds, but the huge movie is refused on its measured size and never added.
  ASSERT_TRUE(attachMovie(huge));
  std::filesystem::remove(small);
  std::filesystem::remove(huge);
  const auto ask = flow.askScreen();
  ASSERT_EQ(ask->askViewModel->attachments.size(), 1U);
  EXPECT_EQ(ask->askViewModel->attachments[0].fileName, "tarvik-flow-small.mov");
  // Only the small movie is attached, and the warning shows because the huge one was refused.
  EXPECT_TRUE(showsSizeWarning());

  const auto row = attachmentRow();
  ASSERT_TRUE(row);
  ASSERT_FALSE(row->crossBtns.empty());
  // Removing the only attachment is expected to clear the warning.
  ASSERT_TRUE(drivers::tap(*row->crossBtns[0]));
  EXPECT_TRUE(ask->askViewModel->attachments.empty());
  EXPECT_FALSE(showsSizeWarning());
}

// One way the mail composer can finish: the event it should report and whether the flow then
// closes.
struct MailCase {
  std::string name;
  platform::MailComposeResult result;
  std::string event;
  bool closes;
};

class MailFallbackTest : public TicketFlowTest, public ::testing::WithParamInterface<MailCase> {};

// Only a mail sent or saved ends the flow, once the composer has gone; otherwise the form is back as it
// was.
TEST_P(MailFallbackTest, ClosesTheFlowOnlyForAMailThatLeaves) {
  flow.service().setTicketMode(support::LoopbackService::TicketMode::ServerError);
  ASSERT_TRUE(flow.tapButton(Constants::submitNow()));
  ASSERT_TRUE(waitForTickets(1));
  // Lets the error alert come up before its OK action is tapped.
  drivers::advance(1);
  ASSERT_TRUE(drivers::tapAlertAction(*flow.container(), Constants::ok()));
  drivers::advance(1);
  const auto composer = std::dynamic_pointer_cast<platform::MailComposeViewController>(
      flow.container()->presentedViewController());
  ASSERT_TRUE(composer);

  // The attempt is reported before the person finishes the mail.
  ASSERT_TRUE(flow.waitForEvent(Constants::eventFallbackAttempted));
  drivers::finishMail(*composer, GetParam().result);
  // The flow can close only after the composer's dismissal has run, which takes the next tick.
  EXPECT_FALSE(flow.isClosed()) << "the composer is still going away";
  drivers::advance(1);
  EXPECT_EQ(flow.isClosed(), GetParam().closes);
  // When the flow stays, nothing is presented over it and the form keeps what was typed.
  if (!GetParam().closes) {
    EXPECT_EQ(flow.container()->presentedViewController(), nullptr);
    EXPECT_EQ(flow.askScreen()->askViewModel->subjectText, "Blank pages");
  }
  ASSERT_TRUE(flow.waitForEvent(GetParam().event));
}

// Sent and Saved both close the flow, yet only Sent reports success; Cancelled and Failed report
// failure and leave the form up.
INSTANTIATE_TEST_SUITE_P(
    Flow, MailFallbackTest,
    ::testing::Values(
        MailCase{"Sent", platform::MailComposeResult::sent, Constants::eventFallbackSucceeded, true},
        MailCase{"Saved", platform::MailComposeResult::saved, Constants::eventFallbackFailed, true},
        MailCase{"Cancelled", platform::MailComposeResult::cancelled, Constants::eventFallbackFailed, false},
        MailCase{"Failed", platform::MailComposeResult::failed, Constants::eventFallbackFailed, false}),
    [](const auto& info) { return info.param.name; });

TEST_F(TicketFlowTest, WithoutASupportAddressTheFailureAlertLeadsNowhere) {
  // With the support address empty, the alert's OK opens no composer.
  flow.settings->supportEmail.clear();
  flow.service().setTicketMode(support::LoopbackService::TicketMode::BadRequest);
  ASSERT_TRUE(flow.tapButton(Constants::submitNow()));
  ASSERT_TRUE(waitForTickets(1));
  drivers::advance(1);
  // The alert shows the service's refusal text.
  EXPECT_EQ(drivers::presentedAlert(*flow.container())->message, support::LoopbackService::kTicketRefusal);
  ASSERT_TRUE(drivers::tapAlertAction(*flow.container(), Constants::ok()));
  drivers::advance(1);
  EXPECT_EQ(flow.container()->presentedViewController(), nullptr);
  EXPECT_NE(flow.askScreen(), nullptr);
}

TEST_F(TicketFlowTest, AFailedTicketFallsBackToMailAndACancelledMailLeavesTheFormAsItWas) {
  flow.service().setTicketMode(support::LoopbackService::TicketMode::ServerError);
  const auto ask = flow.askScreen();
  ASSERT_TRUE(flow.tapButton(Constants::submitNow()));
  ASSERT_TRUE(waitForTickets(1));
  // No captcha provider is set in this test, so the ticket is sent without a captcha field.
  EXPECT_FALSE(tickets()[0].contains("captcha")) << "a failed challenge still sends, without a token";

  const auto alert = drivers::presentedAlert(*flow.container());
  ASSERT_TRUE(alert);
  EXPECT_EQ(alert->title, "Error");
  drivers::advance(1);  // the alert comes up
  ASSERT_TRUE(drivers::tapAlertAction(*flow.container(), Constants::ok()));
  drivers::advance(1);
  const auto composer = std::dynamic_pointer_cast<platform::MailComposeViewController>(
      flow.container()->presentedViewController());
  ASSERT_TRUE(composer);
  EXPECT_EQ(composer->toRecipients(), std::vector<std::string>{"support@example.com"});
  EXPECT_EQ(composer->subject(), "Blank pages");
  EXPECT_FALSE(composer->isHTML());
  // The mail body is the form's context written as bracketed text, as in MailBodyTest.
  EXPECT_EQ(composer->messageBody(),
            R"(["formIdSelected": "300", "email": "jane@example.com", "subject": "Blank pages", )"
            R"("description": "My printer prints blank pages", "category": "refund", "tags": ["app"]])");

  drivers::finishMail(*composer, platform::MailComposeResult::cancelled);
  drivers::advance(1);
  EXPECT_FALSE(flow.isClosed());
  EXPECT_EQ(flow.askScreen(), ask);
  EXPECT_EQ(flow.container()->presentedViewController(), nullptr);
  EXPECT_EQ(ask->askViewModel->subjectText, "Blank pages");
  EXPECT_EQ(ask->askViewModel->emailText, "jane@example.com");
  EXPECT_TRUE(ask->submitBtn->isEnabled());

  // The same form, submitted again once the service accepts tickets, sends a second ticket with
  // the same properties.
  flow.service().setTicketMode(support::LoopbackService::TicketMode::Created);
  ASSERT_TRUE(flow.tapButton(Constants::submitNow()));
  ASSERT_TRUE(waitForTickets(2));
  EXPECT_EQ(tickets()[1]["properties"], expectedProperties());
  ASSERT_TRUE(ask->confirmationView);
  EXPECT_EQ(ask->confirmationView->menuType(), MenuBarType::Complete);
}

TEST(SupportFlowEndToEnd, AHostThatDeclinesTheSearchGetsItsChatOptionWithTheContext) {
  FlowHarness flow;
  // The host declines the search, so no search request is sent and the host's only option, chat,
  // is handed the question instead.
  flow.host->allowSearch = false;
  flow.host->options = SupportOptions{std::make_shared<ChatOption>()};
  flow.start();
  ASSERT_TRUE(flow.typeQuestion(kQuestion));
  ASSERT_TRUE(flow.tapButton(Constants::continueToSolutions()));

  ASSERT_EQ(flow.host->handedOptions.size(), 1U);
  EXPECT_EQ(flow.host->handedOptions[0].first, "chat");
  EXPECT_EQ(flow.host->handedOptions[0].second, (Context{{"description", kQuestion}}));
  // The host is expected to receive the same contexts for the search it declined and for the
  // option handed to it.
  EXPECT_EQ(flow.host->optionContexts, flow.host->searchContexts);
  EXPECT_NE(flow.askScreen(), nullptr) << "the question stays on screen";
  ASSERT_TRUE(flow.waitForEvents({Constants::eventTicketFormSubmission, Constants::eventQueryBlacklisted}));
  EXPECT_EQ(flow.eventMetadata(Constants::eventQueryBlacklisted)["description"], kQuestion);
  EXPECT_TRUE(flow.requestsTo("solutions/search").empty());
}

// offline turns off the network check; searchesReached is how many search requests the service is
// expected to see.
struct SearchFailureCase {
  std::string name;
  bool offline;
  std::function<std::string()> message;
  std::size_t searchesReached;
};

class SearchFailureTest : public ::testing::TestWithParam<SearchFailureCase> {};

// A failed search says why and leaves the question on screen to try again; offline, nothing is sent.
TEST_P(SearchFailureTest, ShowsOneClearErrorAndStaysOnTheQuestion) {
  FlowHarness flow;
  flow.service().setSearchMode(support::LoopbackService::SearchMode::Error);
  flow.start();
  ASSERT_TRUE(flow.typeQuestion(kQuestion));
  ASSERT_TRUE(support::allExchangesEnded());
  // The request count before Continue, so that the offline case can show nothing more was sent.
  const auto reached = flow.service().requestCount();
  if (GetParam().offline) network::NetworkReachabilityStatus::setCheck([] { return false; });
  ASSERT_TRUE(flow.tapButton(Constants::continueToSolutions()));
  ASSERT_TRUE(flow.waitFor([&] { return drivers::presentedAlert(*flow.container()) != nullptr; }));
  const auto alert = drivers::presentedAlert(*flow.container());
  EXPECT_EQ(alert->title, Constants::error());
  EXPECT_EQ(alert->message, GetParam().message());
  EXPECT_NE(flow.askScreen(), nullptr);
  ASSERT_TRUE(support::allExchangesEnded());
  EXPECT_EQ(flow.requestsTo("solutions/search").size(), GetParam().searchesReached);
  if (GetParam().offline) {
    EXPECT_EQ(flow.service().requestCount(), reached) << "nothing reached the service";
  }
}

// Offline shows the offline message and sends no search; a failing service gets one search and
// shows the service's failure text.
INSTANTIATE_TEST_SUITE_P(
    Flow, SearchFailureTest,
    ::testing::Values(SearchFailureCase{"Offline", true, [] { return Constants::offlineError(); }, 0},
                      SearchFailureCase{"ServiceFails", false,
                                        [] { return support::LoopbackService::kServerFailure; }, 1}),
    [](const auto& info) { return info.param.name; });

TEST(SupportFlowEndToEnd, PersonasSharingAButtonTextAreBothKeptAfterASearch) {
  // Two personas with the same button text; the test checks that neither is dropped as a
  // duplicate.
  FlowHarness flow({"Customer", "Customer"});
  const auto first = flow.personas[0];
  const auto second = flow.personas[1];
  flow.start();
  const auto ask = flow.askScreen();
  ASSERT_TRUE(ask);
  EXPECT_FALSE(ask->continueBtn->isEnabled()) << "no persona chosen yet";

  ask->view()->layoutIfNeeded();
  const auto pickers = drivers::findAll<UserCell>(*ask->searchFormTableView);
  ASSERT_EQ(pickers.size(), 1U);
  auto& grid = *pickers[0]->userTypeCollectionView;
  grid.layoutIfNeeded();
  // Item 1 is the second of the two same-named tiles.
  const auto tile =
      std::dynamic_pointer_cast<UserTypeCell>(grid.cellForItem(platform::IndexPath::forItem(1, 0)));
  ASSERT_TRUE(tile);
  ASSERT_TRUE(drivers::tap(*tile->userTypeBtn));
  // Choosing a persona shows a progress overlay; the question is typed only after it has gone.
  ASSERT_TRUE(flow.waitFor([&] { return !platform::ProgressOverlay::isShown(*ask->view()); }));
  ASSERT_TRUE(flow.typeQuestion(kQuestion));
  EXPECT_TRUE(ask->continueBtn->isEnabled());
  ASSERT_TRUE(flow.tapButton(Constants::continueToSolutions()));
  ASSERT_TRUE(flow.waitFor([&] { return reviewScreen(flow) != nullptr; }));

  EXPECT_THAT(flow.container()->userTypes, ElementsAre(first, second));
  const auto searches = flow.requestsTo("solutions/search");
  ASSERT_EQ(searches.size(), 1U);
  // After tapping the second tile, the search is expected to carry the API key header value
  // "key-2".
  EXPECT_EQ(searches[0].header("X-Api-Key"), "key-2");
}

}  // namespace
}  // namespace tarvik::views::test
