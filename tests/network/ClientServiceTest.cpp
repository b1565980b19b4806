/*
 * Exercises TarvikClientService against a local loopback service that records each request and
 * answers with built-in or configured replies. Every call takes a completion. Delivery captures
 * that completion, and its wait blocks until it runs, so a test can check both the recorded
 * request and the delivered Result. The tests cover FAQ search, the ticket configuration, ticket
 * creation and events. They also cover failures that send no request (an empty query, no
 * connection), service errors, wrong-shaped answers on each path that reads one, and overlapping
 * calls. The last test checks that a TarvikAPIService description builds the same resource whether
 * it is kept or used once.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "network/AnalyticsManager.h"
#include "network/NetworkReachabilityStatus.h"
#include "network/NetworkTestSupport.h"
#include "network/ResponseClassifier.h"
#include "network/TarvikClientService.h"
#include "support/ServiceScope.h"

namespace tarvik::network {
namespace {

using support::LoopbackService;
using testing::Delivery;

// gtest builds the fixture anew for each test, so every test gets its own scope and service. The
// client's key "api-key-1", org 1001, connector "conn-7" and session "SESSION-1" reappear in the
// headers, bodies and paths the tests expect.
class ClientService : public ::testing::Test {
 protected:
  support::ServiceScope scope;
  LoopbackService& service = scope.service();
  TarvikClientService client{"api-key-1", 1001, "conn-7", std::string("SESSION-1")};
};

TEST_F(ClientService, SearchPostsTheContractBodyWithTheClientHeadersAndReadsTheArticles) {
  Delivery<Result<std::vector<FAQ>>> found;
  // A query of only spaces is not treated as empty: it is sent unchanged, as the expected body's
  // "query" shows.
  client.getFAQs("   ", found.completion());
  ASSERT_TRUE(found.wait());

  ASSERT_GE(service.requestCount(), 1u);
  const auto request = service.requests().at(0);
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.path, "/v1/solutions/search");
  EXPECT_EQ(request.header("X-Api-Key"), "api-key-1");
  EXPECT_EQ(request.header("x-session-id"), "SESSION-1");
  EXPECT_EQ(request.header("Content-Type"), "application/json");
  EXPECT_EQ(request.header("Accept-Type"), "application/json");
  // The body is compared as parsed JSON, so the order of members and the whitespace do not matter.
  // The org id comes from the constructor.
  EXPECT_EQ(request.jsonBody(), Json::parse(R"({"org_id":1001,"query":"   ","metadata":{"channnel":"ticket"},
                                                "group_by_webpage":true})"));

  ASSERT_TRUE(found.get().isSuccess());
  const auto& articles = found.get().value();
  ASSERT_EQ(articles.size(), 2u);
  EXPECT_EQ(articles[0].resourceId, "res-101");
  ASSERT_EQ(articles[0].solutions.size(), 2u);  // the one without a link is skipped
  EXPECT_EQ(articles[0].solutions[0],
            (Solution{"sol-1", "Reset a password", "Account settings",
                      "<p>Open <b>Settings</b> and choose <i>Reset password</i>.</p>",
                      "https://help.example.com/reset"}));
  EXPECT_EQ(articles[0].solutions[1].subTitle, "Locked accounts");
  EXPECT_FALSE(articles[0].solutions[1].titleUrl);
  EXPECT_TRUE(articles[1].solutions.empty());
  // After a search, AnalyticsManager's query id equals the one the loopback service answers with.
  EXPECT_EQ(AnalyticsManager::queryId(), LoopbackService::kQueryId);
}

TEST_F(ClientService, AClientWithoutSessionSendsNoSessionHeader) {
  // Built without the fourth argument, so the client has no session.
  TarvikClientService anonymous("api-key-1", 1001, "conn-7");
  Delivery<Result<std::vector<FAQ>>> found;
  anonymous.getFAQs("printer", found.completion());
  ASSERT_TRUE(found.wait());
  ASSERT_GE(service.requestCount(), 1u);
  EXPECT_FALSE(service.requests().at(0).header("x-session-id"));
}

TEST_F(ClientService, AnEmptyQuestionFailsAfterTheCallReturnsWithoutARequest) {
  Delivery<Result<std::vector<FAQ>>> found;
  client.getFAQs("", found.completion());
  // The completion has not run when getFAQs returns, so the failure always comes later, never
  // inside the call.
  EXPECT_FALSE(found.slot->has_value());
  ASSERT_TRUE(found.wait());
  ASSERT_TRUE(found.get().isFailure());
  EXPECT_EQ(found.get().error().code(), 400);
  EXPECT_EQ(found.get().error().errorMessage(), "Search String is Empty");
  // The empty query is refused with 400 before anything is sent.
  EXPECT_EQ(service.requestCount(), 0u);
}

TEST_F(ClientService, OfflineNothingIsSentAndTheOfflineMessageArrives) {
  // Replaces the reachability check so that it reports no connection.
  NetworkReachabilityStatus::setCheck([] { return false; });
  Delivery<Result<std::string>> ticket;
  client.createTicket({}, {}, Context::object(), {}, std::nullopt, EnvironmentMode::Production,
                      ticket.completion());
  EXPECT_FALSE(ticket.slot->has_value());
  ASSERT_TRUE(ticket.wait());
  ASSERT_TRUE(ticket.get().isFailure());
  const auto& error = ticket.get().error();
  EXPECT_EQ(error.errorMessage(), "Sorry! Your internet connection appears to be offline.");
  // The offline failure carries code -1009, and its connection error has the domain "Connection
  // Error".
  EXPECT_EQ(error.code(), -1009);
  EXPECT_EQ(error.as<NetworkManagerErrorType::ConnectionError>()->connectionError.domain, "Connection Error");
  EXPECT_EQ(service.requestCount(), 0u);
}

TEST_F(ClientService, ASearchTheServiceFailsCarriesTheServiceMessage) {
  service.setSearchMode(LoopbackService::SearchMode::Error);
  Delivery<Result<std::vector<FAQ>>> found;
  client.getFAQs("printer", found.completion());
  ASSERT_TRUE(found.wait());
  ASSERT_TRUE(found.get().isFailure());
  EXPECT_EQ(found.get().error().errorMessage(), LoopbackService::kServerFailure);
}

// --- answers of the wrong shape, on every path that reads one ----------------------------------------

// Calls one operation of the client and waits for its outcome: nothing for a success, else its error.
using Call = std::function<std::optional<NetworkManagerErrorType>(const TarvikClientService&)>;

// Fails the test by throwing if no answer arrives within the wait. Otherwise it returns nothing on
// success and the error on failure.
template <class Value>
std::optional<NetworkManagerErrorType> outcomeOf(const Delivery<Result<Value>>& delivery) {
  if (!delivery.wait()) throw std::runtime_error("no answer within the wait");
  if (delivery.get().isSuccess()) return std::nullopt;
  return delivery.get().error();
}

// One wrong-shape case: a name for the test, the method and path to answer, the body to send back,
// and the call that reads it.
struct WrongShapeCase {
  std::string name;
  std::string method;
  std::string path;
  std::string body;
  Call call;
};

// Each Call makes its own Delivery, so the outcome of one case cannot mix with another's.
const Call kSearch = [](const TarvikClientService& client) {
  Delivery<Result<std::vector<FAQ>>> found;
  client.getFAQs("printer", found.completion());
  return outcomeOf(found);
};
const Call kTicketConfig = [](const TarvikClientService& client) {
  Delivery<Result<form::TicketFormConfiguration>> config;
  client.getTicketConfig(config.completion());
  return outcomeOf(config);
};
const Call kCreateTicket = [](const TarvikClientService& client) {
  Delivery<Result<std::string>> ticket;
  client.createTicket({}, {}, Context::object(), {}, std::nullopt, EnvironmentMode::Production,
                      ticket.completion());
  return outcomeOf(ticket);
};

// Inherits ClientService, so each case gets a fresh service and the same client.
class WrongShape : public ClientService, public ::testing::WithParamInterface<WrongShapeCase> {};

TEST_P(WrongShape, FailsWithAJSONErrorThatSaysSo) {
  const auto& c = GetParam();
  // The answer has status 200 and a body that parses as JSON, so only the shape check can turn it
  // into a failure.
  service.setAnswer(c.method, c.path, support::Answer{200, c.body});
  const auto error = c.call(client);
  ASSERT_TRUE(error) << "a wrong-shaped answer was taken as a success";
  EXPECT_TRUE(error->as<NetworkManagerErrorType::JSONSerializationError>());
  EXPECT_EQ(error->code(), kUnexpectedJSONShapeCode);
  EXPECT_FALSE(error->errorMessage().empty());
  // Exactly one request reached the service: the failure comes from reading the answer, not from
  // refusing to send.
  EXPECT_EQ(service.requestCount(), 1u);
}

const std::string kConfigPath = "/v1/connectors/conn-7/ticket-form-config";
const std::string kTicketPath = "/v1/connectors/conn-7/create-ticket";

// Each path is answered with JSON of another shape: an object for search, a list for the
// configuration, and for a created ticket a missing id, an id that is a list, or a whole list.
INSTANTIATE_TEST_SUITE_P(
    Paths, WrongShape,
    ::testing::Values(
        WrongShapeCase{"SearchAnObject", "POST", "/v1/solutions/search", R"({"hits":[]})", kSearch},
        WrongShapeCase{"TicketConfigAList", "GET", kConfigPath, R"([{"forms":[]}])", kTicketConfig},
        WrongShapeCase{"CreatedTicketWithoutId", "POST", kTicketPath, R"({"ticket":"T-1"})", kCreateTicket},
        WrongShapeCase{"CreatedTicketWithAListId", "POST", kTicketPath, R"({"id":["T-1"]})", kCreateTicket},
        WrongShapeCase{"CreatedTicketAList", "POST", kTicketPath, R"([{"id":"T-1"}])", kCreateTicket}),
    [](const auto& info) { return info.param.name; });

TEST_F(ClientService, TicketConfigIsAGetOfTheConnectorsConfigurationReadIntoForms) {
  Delivery<Result<form::TicketFormConfiguration>> config;
  client.getTicketConfig(config.completion());
  ASSERT_TRUE(config.wait());

  ASSERT_GE(service.requestCount(), 1u);
  const auto request = service.requests().at(0);
  EXPECT_EQ(request.method, "GET");
  // The configuration request is a GET that adds includeHidden=true to the query and sends no
  // body.
  EXPECT_EQ(request.target, "/v1/connectors/conn-7/ticket-form-config?includeHidden=true");
  EXPECT_EQ(request.body, "");
  ASSERT_TRUE(config.get().isSuccess()) << config.get().error().errorMessage();
  const auto& configuration = config.get().value();
  ASSERT_EQ(configuration.forms.size(), 2u);
  EXPECT_EQ(configuration.forms[0].id, "101");
  EXPECT_EQ(configuration.forms[0].conditionalFieldRules.size(), 1u);
  EXPECT_EQ(configuration.instructions, "Tell us what happened.");
}

TEST_F(ClientService, TheConnectorIdIsOnePathSegment) {
  // A connector id holding "/", a space, "?" and "#" is percent-encoded into one segment,
  // "a%2Fb%20c%3Fd%23e". The query still has only includeHidden.
  TarvikClientService odd("api-key-1", 1001, "a/b c?d#e");
  Delivery<Result<form::TicketFormConfiguration>> config;
  odd.getTicketConfig(config.completion());
  ASSERT_TRUE(config.wait());
  ASSERT_GE(service.requestCount(), 1u);
  const auto request = service.requests().at(0);
  EXPECT_EQ(request.target, "/v1/connectors/a%2Fb%20c%3Fd%23e/ticket-form-config?includeHidden=true");
  EXPECT_EQ(request.query.size(), 1u);
}

TEST_F(ClientService, ACreatedTicketDeliversItsIdAndANumericIdAsDecimalText) {
  Delivery<Result<std::string>> text;
  client.createTicket({}, {}, Context::object(), {}, std::nullopt, EnvironmentMode::Production,
                      text.completion());
  ASSERT_TRUE(text.wait());
  ASSERT_TRUE(text.get().isSuccess());
  EXPECT_EQ(text.get().value(), LoopbackService::kTicketId);
  ASSERT_GE(service.requestCount(), 1u);
  EXPECT_EQ(service.requests().at(0).target, "/v1/connectors/conn-7/create-ticket");

  // Answered 201 with the number 4242, the ticket id arrives as the decimal text "4242".
  service.setAnswer("POST", "/v1/connectors/conn-7/create-ticket", support::Answer{201, R"({"id":4242})"});
  Delivery<Result<std::string>> number;
  client.createTicket({}, {}, Context::object(), {}, std::nullopt, EnvironmentMode::Production,
                      number.completion());
  ASSERT_TRUE(number.wait());
  ASSERT_TRUE(number.get().isSuccess());
  EXPECT_EQ(number.get().value(), "4242");
}

TEST_F(ClientService, ARefusedTicketCarriesTheServiceMessage) {
  service.setTicketMode(LoopbackService::TicketMode::BadRequest);
  Delivery<Result<std::string>> ticket;
  client.createTicket({}, {}, Context::object(), {}, std::nullopt, EnvironmentMode::Production,
                      ticket.completion());
  ASSERT_TRUE(ticket.wait());
  ASSERT_TRUE(ticket.get().isFailure());
  EXPECT_EQ(ticket.get().error().code(), 400);
  EXPECT_EQ(ticket.get().error().errorMessage(), LoopbackService::kTicketRefusal);
}

TEST_F(ClientService, TheTicketBodyCarriesFieldsAttachmentsAndTheCaptchaToken) {
  form::Property subject;
  subject.name = "subject";
  subject.propertyType = form::PropertyType::Subject;
  subject.isSelected = true;
  subject.value = "Screen flickers";
  // The content type is built from the media type and the file name. "shot.final.PNG" gives
  // "image/PNG": the part after the last dot, with its case kept. "clip" has no dot and gives
  // "video/clip".
  const std::vector<form::Attachment> files{
      form::Attachment("shot.final.PNG", form::MediaType::image, "iVBORw0K+/==", 9, "9 B"),
      form::Attachment("clip", form::MediaType::video, "AAAA", 3, "3 B")};
  Delivery<Result<std::string>> ticket;
  // The name list asks for "subject" and "plan". "subject" comes from the selected field, while
  // "plan" is found in the context as "gold". The context's "tags" goes to the top of the body, as
  // the expected JSON shows.
  client.createTicket({subject}, {"subject", "plan"}, Context{{"plan", "gold"}, {"tags", {"vip"}}}, files,
                      std::string("captcha-token-1"), EnvironmentMode::Production, ticket.completion());
  ASSERT_TRUE(ticket.wait());
  ASSERT_TRUE(ticket.get().isSuccess());

  ASSERT_GE(service.requestCount(), 1u);
  EXPECT_EQ(service.requests().at(0).jsonBody(), Json::parse(R"({
    "tags": ["vip"],
    "properties": {"subject": "Screen flickers", "plan": "gold"},
    "attachments": [
      {"filename": "shot.final.PNG", "content_base64": "iVBORw0K+/==", "content_type": "image/PNG"},
      {"filename": "clip", "content_base64": "AAAA", "content_type": "video/clip"}
    ],
    "captcha": "captcha-token-1"})"));
}

TEST_F(ClientService, OverlappingCallsOnOneClientEachReachTheirOwnCompletionOnce) {
  // Each answer is delayed by 0.2 so the two calls are in flight at the same time.
  service.setDelay(0.2);
  int searches = 0;
  int configs = 0;
  std::optional<Result<std::vector<FAQ>>> found;
  std::optional<Result<form::TicketFormConfiguration>> config;
  client.getTicketConfig([&](Result<form::TicketFormConfiguration> r) {
    ++configs;
    config = std::move(r);
  });
  client.getFAQs("printer", [&](Result<std::vector<FAQ>> r) {
    ++searches;
    found = std::move(r);
  });
  // Both results must arrive on the main queue. The service is then polled for two requests, and
  // the queue is drained so that a second run of any completion would raise the counts.
  ASSERT_TRUE(platform::MainQueue::main().waitUntil([&] { return found && config; }, testing::kAnswerWait));
  ASSERT_TRUE(service.waitForRequests(2, testing::kAnswerWait));
  platform::MainQueue::main().runUntilIdle();
  EXPECT_EQ(searches, 1);
  EXPECT_EQ(configs, 1);
  EXPECT_TRUE(found->isSuccess());
  EXPECT_TRUE(config->isSuccess());
}

TEST_F(ClientService, AnEventIsAGetOfPixelsTrackWithExactlyTheGivenQuery) {
  // The values hold "&", "=", "+", "/" and a space, which a hand-built query would mangle.
  const TarvikAPIService::QueryParams query{{"event", "deflection"}, {"odd", "a&b=c+d e/f"}};
  Delivery<Result<std::string>> sent;
  client.sendEvent(query, sent.completion());
  ASSERT_TRUE(sent.wait());
  ASSERT_TRUE(sent.get().isSuccess()) << sent.get().error().errorMessage();
  EXPECT_EQ(sent.get().value(), "Success");
  ASSERT_GE(service.requestCount(), 1u);
  const auto request = service.requests().at(0);
  EXPECT_EQ(request.method, "GET");
  EXPECT_EQ(request.path, "/v1/pixels/track");
  // The service decodes exactly the given pairs, no more and no fewer.
  EXPECT_EQ(request.query, (std::multimap<std::string, std::string>(query.begin(), query.end())));
}

// A call made once hands its body over instead of copying it; the request is the same either way.
TEST(ServiceDescription, ACallMadeOnceDescribesTheSameRequestAsOneKept) {
  const TarvikAPIService::Headers headers{{"X-Api-Key", "k"}};
  const Json body = {{"properties", {{"subject", "Hi"}}}, {"attachments", {{{"content_base64", "QUJD"}}}}};
  // The ticket body is passed as shared text, so comparing jsonText checks that the body is shared
  // rather than written anew.
  const auto bodyText = std::make_shared<const std::string>(body.dump());
  for (const TarvikAPIService::Kind& kind :
       {TarvikAPIService::Kind(TarvikAPIService::CreateTicket{headers, "c-1", bodyText}),
        TarvikAPIService::Kind(TarvikAPIService::SearchFAQ{headers, body}),
        TarvikAPIService::Kind(TarvikAPIService::SendEvent{headers, {{"event", "e"}}})}) {
    // Each kind is described twice: once kept in a named object and once as a temporary that is
    // used a single time.
    const TarvikAPIService kept(kind);
    const APIResource copied = kept.resource();
    const APIResource handedOver = TarvikAPIService(kind).resource();
    EXPECT_EQ(handedOver.params, copied.params);
    EXPECT_EQ(handedOver.jsonText, copied.jsonText) << "a written body is shared, never copied";
    EXPECT_EQ(handedOver.headers, copied.headers);
    EXPECT_EQ(handedOver.url->url(), copied.url->url());
    // Asking the kept description again after it has been used still gives the same params.
    EXPECT_EQ(kept.resource().params, copied.params) << "a kept description still has its body";
  }
}

}  // namespace
}  // namespace tarvik::network
