/*
 * Runs the network client end to end against a loopback service started by each test's
 * ServiceScope. exchange sends an APIResource and returns its Result<Json>. The classification
 * suite maps status, body and the x-query-id header onto success values or NetworkManagerErrorType
 * alternatives with their codes and messages. The other tests read back what the service recorded
 * to check methods, headers, bodies, queries and multipart fields. They also drive timeouts,
 * pacing, TLS rejection, a refused port, malformed resources and throwing handlers, and several
 * change process-wide TarvikSettings values.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <new>
#include <stdexcept>

#include "network/NetworkTask.h"
#include "network/NetworkTestSupport.h"
#include "network/URLError.h"
#include "support/ServiceScope.h"
#include "tarvik/TarvikSettings.h"

namespace tarvik::network {
namespace {

using support::Answer;
using testing::exchange;
using Error = NetworkManagerErrorType;

// The path is relative: the URLRepository takes its base from the service setting and its version
// at construction. That is why every answer is registered under /v1/.
APIResource resourceFor(const std::string& path, NetworkClientMethod method = NetworkClientMethod::Get) {
  APIResource resource;
  resource.url = std::make_shared<URLRepository>(path);
  resource.method = method;
  return resource;
}

// --- answer classification -------------------------------------------------------------------------

struct ClassificationCase {
  std::string name;
  Answer answer;
  std::optional<Json> value;  // the success value, or nothing for a failure
  std::size_t errorCase = 0;  // the NetworkManagerErrorType alternative of a failure
  std::int64_t code = 0;      // its code
  std::string message;        // its message, when the case names one
};

// success leaves the error fields at zero, and failure leaves value empty. Whether value is
// present is what the test uses to pick its branch.
ClassificationCase success(std::string name, Answer answer, Json value) {
  return {std::move(name), std::move(answer), std::move(value), 0, 0, {}};
}
ClassificationCase failure(std::string name, Answer answer, std::size_t errorCase, std::int64_t code,
                           std::string message = {}) {
  return {std::move(name), std::move(answer), std::nullopt, errorCase, code, std::move(message)};
}

class Classification : public ::testing::TestWithParam<ClassificationCase> {
 protected:
  support::ServiceScope scope;
};

TEST_P(Classification, DecodesTheAnswerOnTheWorkerAndDeliversOneOutcome) {
  const auto& c = GetParam();
  scope.service().setAnswer("GET", "/v1/answer", c.answer);
  // One call covers the whole exchange, from sending through decoding to delivering its single
  // outcome.
  const Result<Json> outcome = exchange(resourceFor("answer"));
  if (c.value) {
    ASSERT_TRUE(outcome.isSuccess()) << outcome.error().errorMessage();
    EXPECT_EQ(outcome.value(), *c.value);
    return;
  }
  ASSERT_TRUE(outcome.isFailure());
  // index() is the position of the alternative inside the error variant, compared against kServer,
  // kClient or kJSON.
  EXPECT_EQ(outcome.error().value().index(), c.errorCase);
  EXPECT_EQ(outcome.error().code(), c.code);
  if (!c.message.empty()) {
    EXPECT_EQ(outcome.error().errorMessage(), c.message);
  }
}

const Json kList = Json::parse(R"([{"a":1}])");
const Json kObject = Json::parse(R"({"k":"v"})");
// The variant positions the failure cases expect: 1 for server errors, 3 for client errors and 4
// for undecodable answers.
constexpr std::size_t kServer = 1, kClient = 3, kJSON = 4;

// An x-query-id header appends {"queryId":...} to an empty list root but leaves an object root
// alone; a blank header adds nothing, and a 204 empty body becomes the string Success. null and 42
// parse but fail with 3840, while plain text, an empty error body and HTML fail with 101. A 4xx
// object's message (499 included) or a 5xx object's error_message becomes the message. A 5xx list
// yields just "503", and a 4xx object without message yields "Unknown error occurred.".
INSTANTIATE_TEST_SUITE_P(
    Answers, Classification,
    ::testing::Values(
        success("ListRoot", {200, R"([{"a":1}])"}, kList),
        success("EmptyListWithQueryIdGetsTheQueryElement",
                {200, "[]", "application/json", {{"x-query-id", "q+1/="}}},
                Json::parse(R"([{"queryId":"q+1/="}])")),
        success("ObjectWithQueryIdStaysAnObject",
                {201, R"({"k":"v"})", "application/json", {{"x-query-id", "q1"}}}, kObject),
        success("BlankQueryIdAddsNoQueryElement", {200, "[]", "application/json", {{"x-query-id", ""}}},
                Json::array()),
        success("EmptyBodyIsSuccess", {204, "", "text/plain", {{"x-query-id", "q1"}}}, Json("Success")),
        failure("NullRoot", {200, "null"}, kJSON, 3840, "Sorry, unable to interpret server response."),
        failure("NumberRoot", {200, "42"}, kJSON, 3840),
        failure("NotJSON", {200, "plain text", "text/plain"}, kJSON, 101),
        failure("ClientObject", {404, R"({"message":"No such connector"})"}, kClient, 404,
                "No such connector"),
        failure("ClientObject499", {499, R"({"message":"Closed"})"}, kClient, 499, "Closed"),
        failure("ClientObjectWithoutMessage", {422, R"({"detail":"x"})"}, kClient, 422,
                "Unknown error occurred."),
        failure("ServerObject", {500, R"({"error_message":"Index rebuilding"})"}, kServer, 500,
                "Index rebuilding"),
        failure("ServerListHasNoResponseObject", {503, "[1]"}, kServer, 503, "503"),
        failure("ErrorWithEmptyBody", {404, "", "text/plain"}, kJSON, 101),
        failure("ErrorWithHTML", {502, "<html>Bad gateway</html>", "text/html"}, kJSON, 101)),
    [](const auto& info) { return info.param.name; });

// --- request building and the wire -----------------------------------------------------------------

class Transport : public ::testing::Test {
 protected:
  support::ServiceScope scope;
  support::LoopbackService& service = scope.service();
};

// The sent body keeps the parameters in insertion order ("b" before "a", nested object intact).
// The custom key header is added alongside the JSON content headers, and no Expect header is sent.
TEST_F(Transport, PostSendsTheHeadersAndTheCompactJSONBody) {
  service.setAnswer("POST", "/v1/echo", Answer{200, "{}"});
  APIResource resource = resourceFor("echo", NetworkClientMethod::Post);
  resource.addHeader("X-Api-Key", "key-1");
  resource.addParams(Json{{"b", 1}, {"a", {{"nested", true}}}});
  ASSERT_TRUE(exchange(resource).isSuccess());

  ASSERT_GE(service.requestCount(), 1u);
  const auto request = service.requests().at(0);
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.body, R"({"b":1,"a":{"nested":true}})");
  EXPECT_EQ(request.header("Content-Type"), "application/json");
  EXPECT_EQ(request.header("Accept-Type"), "application/json");
  EXPECT_EQ(request.header("X-Api-Key"), "key-1");
  EXPECT_FALSE(request.header("Expect"));
}

// A POST with no parameters still sends "{}", whereas a GET sends no body at all.
TEST_F(Transport, PostWithoutParametersSendsAnEmptyObjectAndGetSendsNoBody) {
  service.setAnswer("POST", "/v1/echo", Answer{200, "{}"});
  service.setAnswer("GET", "/v1/echo", Answer{200, "{}"});
  ASSERT_TRUE(exchange(resourceFor("echo", NetworkClientMethod::Post)).isSuccess());
  ASSERT_TRUE(exchange(resourceFor("echo", NetworkClientMethod::Get)).isSuccess());
  ASSERT_GE(service.requestCount(), 2u);
  EXPECT_EQ(service.requests().at(0).body, "{}");
  EXPECT_EQ(service.requests().at(1).body, "");
}

// For GET the parameters go into the query string next to the path's own includeHidden, four
// entries in all. Blanks, &, = and + come back decoded as given, and a list value arrives as
// compact JSON text.
TEST_F(Transport, GetParametersArriveDecodedAsTheyWereGiven) {
  service.setAnswer("GET", "/v1/ticket-form-config", Answer{200, "{}"});
  APIResource resource = resourceFor("ticket-form-config?includeHidden=true");
  resource.addParams(Json{{"a b", "x&y=z"}, {"plus", "1+1"}, {"list", {1, "two"}}});
  ASSERT_TRUE(exchange(resource).isSuccess());

  ASSERT_GE(service.requestCount(), 1u);
  const auto request = service.requests().at(0);
  EXPECT_EQ(request.queryValue("includeHidden"), "true");
  EXPECT_EQ(request.queryValue("a b"), "x&y=z");
  EXPECT_EQ(request.queryValue("plus"), "1+1");
  EXPECT_EQ(request.queryValue("list"), R"([1,"two"])");
  EXPECT_EQ(request.query.size(), 4u);
}

// The 302 comes back as a failure carrying that status, and the service records exactly one
// request. The key header therefore never follows the Location to the other path.
TEST_F(Transport, RedirectsAreNotFollowed) {
  service.setAnswer("GET", "/v1/moved",
                    Answer{302,
                           R"({"message":"Moved"})",
                           "application/json",
                           {{"Location", service.baseURL() + "/elsewhere"}}});
  APIResource resource = resourceFor("moved");
  resource.addHeader("X-Api-Key", "secret");
  const auto outcome = exchange(resource);
  ASSERT_TRUE(outcome.isFailure());
  EXPECT_EQ(outcome.error().code(), 302);
  EXPECT_EQ(service.requestCount(), 1u);
}

// The URL is fixed when the resource is built, but the plain-http check uses the current setting.
// Once the setting names a non-loopback host, the exchange fails as unsupportedURL and no request
// is made.
TEST_F(Transport, PlainHttpOnlyWhileTheServiceSettingNamesALoopbackHost) {
  service.setAnswer("GET", "/v1/answer", Answer{200, "{}"});
  APIResource resource = resourceFor("answer");  // built while the setting names the loopback service
  TarvikSettings::setServiceBaseURL("http://service.tarvik.invalid");
  const auto outcome = exchange(resource);
  ASSERT_TRUE(outcome.isFailure());
  EXPECT_EQ(outcome.error().code(), static_cast<std::int64_t>(URLErrorCode::unsupportedURL));
  EXPECT_EQ(service.requestCount(), 0u);
}

TEST_F(Transport, AServerSlowerThanTheTimeoutEndsAsATimedOutConnectionError) {
  // The service delay exceeds the 0.3 timeout interval, so the exchange ends as a ConnectionError
  // with timedOut and the standard timeout message.
  service.setDelay(5);
  APIResource resource = resourceFor("answer");
  resource.timeoutInterval = 0.3;
  const auto outcome = exchange(resource);
  ASSERT_TRUE(outcome.isFailure());
  ASSERT_TRUE(outcome.error().as<Error::ConnectionError>());
  EXPECT_EQ(outcome.error().code(), static_cast<std::int64_t>(URLErrorCode::timedOut));
  EXPECT_EQ(outcome.error().errorMessage(), "The request timed out.");
}

// The idle limit and the overall time limit, shortened through their settings.
struct PacingCase {
  std::string name;
  std::vector<double> pauses;  // before each piece of the answer after the first
  double timeLimit;
  bool answered;
};

class Pacing : public ::testing::TestWithParam<PacingCase> {
 protected:
  support::ServiceScope scope;
};

// A 64-character answer is split into pieces with the case's pauses between them. The idle limit
// is 1 and the overall limit comes from the case.
TEST_P(Pacing, AnAnswerThatKeepsMovingOutlastsTheIdleLimit) {
  const auto& c = GetParam();
  const std::string body = R"({"text":")" + std::string(64, 'x') + R"("})";
  scope.service().setAnswer("GET", "/v1/slow", Answer{200, body});
  scope.service().setPacing(c.pauses);
  TarvikSettings::setRequestIdleTimeout(1);
  TarvikSettings::setRequestTimeLimit(c.timeLimit);
  const auto outcome = exchange(resourceFor("slow"));
  if (c.answered) {
    ASSERT_TRUE(outcome.isSuccess()) << outcome.error().errorMessage();
    EXPECT_EQ(outcome.value(), Json::parse(body));
    return;
  }
  ASSERT_TRUE(outcome.isFailure());
  ASSERT_TRUE(outcome.error().as<Error::ConnectionError>());
  EXPECT_EQ(outcome.error().code(), static_cast<std::int64_t>(URLErrorCode::timedOut));
}

// SlowButSteady pauses 0.25 eight times, each gap under the idle limit of 1 and about 2 in total
// under 60, so it succeeds. SilentMidway's pause of 30 exceeds the idle limit.
// SteadyPastTheTimeLimit has the same gaps, but its total of about 2 passes the 1.5 limit, so both
// of these end as timedOut.
INSTANTIATE_TEST_SUITE_P(
    Links, Pacing,
    ::testing::Values(PacingCase{"SlowButSteady", std::vector<double>(8, 0.25), 60, true},
                      PacingCase{"SilentMidway", {0.25, 30}, 60, false},
                      PacingCase{"SteadyPastTheTimeLimit", std::vector<double>(8, 0.25), 1.5, false}),
    [](const auto& info) { return info.param.name; });

// The client checks the certificate before it says anything: against a certificate nobody vouches for the
// call fails as insecure, and the request, body and key header included, never reaches the server.
TEST(TransportTLS, ACertificateNobodyVouchesForFailsTheCallBeforeTheRequestIsSent) {
  // The service speaks TLS with a self-signed certificate, so its base URL is https.
  support::ServiceScope scope(false, support::LoopbackService::Transport::SelfSignedTLS);
  ASSERT_TRUE(scope.service().baseURL().starts_with("https://"));
  APIResource resource = resourceFor("echo", NetworkClientMethod::Post);
  resource.addHeader("X-Api-Key", "secret-key");
  resource.addParams(Json{{"subject", "private"}});
  const auto outcome = exchange(resource);

  ASSERT_TRUE(outcome.isFailure());
  ASSERT_TRUE(outcome.error().as<Error::ConnectionError>());
  EXPECT_EQ(outcome.error().code(), static_cast<std::int64_t>(URLErrorCode::secureConnectionFailed));
  EXPECT_EQ(outcome.error().errorMessage(),
            "An SSL error has occurred and a secure connection to the server cannot be made.");
  // At least one connection with zero recorded requests shows that TCP was reached but the
  // rejected handshake kept the request from being sent.
  EXPECT_GE(scope.service().connectionCount(), 1u) << "the client never reached the server";
  EXPECT_EQ(scope.service().requestCount(), 0u);
}

TEST_F(Transport, AConnectionDroppedMidAnswerIsAConnectionError) {
  // The service drops the connection while answering, which the client reports as
  // networkConnectionLost.
  service.setCloseConnection(true);
  const auto outcome = exchange(resourceFor("answer"));
  ASSERT_TRUE(outcome.isFailure());
  EXPECT_EQ(outcome.error().code(), static_cast<std::int64_t>(URLErrorCode::networkConnectionLost));
}

// A port bound but not listening refuses connections for as long as the socket is held, and no other test
// process can take it meanwhile.
class RefusingPort {
 public:
  // sin_port stays 0 from the zero initialisation, so bind takes any free loopback port and
  // getsockname reads back which one. With no listen call, connections to it are refused.
  RefusingPort() {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // fd_ is already set by its member initialiser when this runs, so a failed socket call shows
    // up here as a negative value.
    if (fd_ < 0 || bind(fd_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
      throw std::runtime_error("no port to refuse on");
    }
    port_ = ntohs(address.sin_port);
  }
  // The port stays held, and refusing, until the object is destroyed.
  ~RefusingPort() { close(fd_); }
  RefusingPort(const RefusingPort&) = delete;
  RefusingPort& operator=(const RefusingPort&) = delete;
  [[nodiscard]] int port() const { return port_; }

 private:
  int fd_ = socket(AF_INET, SOCK_STREAM, 0);
  int port_ = 0;
};

TEST(TransportRefused, AClosedPortIsACannotConnectError) {
  const RefusingPort refusing;
  const int port = refusing.port();
  // The setting is reset right after the exchange and before any assertion can return early, so
  // later tests never inherit the refused URL.
  TarvikSettings::setServiceBaseURL("http://127.0.0.1:" + std::to_string(port));
  const auto outcome = exchange(resourceFor("answer"));
  TarvikSettings::reset();
  ASSERT_TRUE(outcome.isFailure());
  EXPECT_EQ(outcome.error().code(), static_cast<std::int64_t>(URLErrorCode::cannotConnectToHost));
  EXPECT_EQ(outcome.error().errorDomain(), "Connection Error");
}

TEST(TransportRefused, ADescriptionThatIsNoRequestFailsWithoutSending) {
  support::ServiceScope scope;
  // A default resource has no URL, a path with blanks cannot form one, and a repository without a
  // base yields an empty URL. For each of them request() is empty, and the exchange fails with
  // badURL before reaching the service.
  APIResource withoutURL;
  APIResource withBlank = resourceFor("a path with blanks");
  APIResource withoutBase = resourceFor("answer");
  withoutBase.url->configuration.baseURL.reset();
  for (const APIResource& resource : {withoutURL, withBlank, withoutBase}) {
    EXPECT_FALSE(NetworkClient::request(resource)->request());
    const auto outcome = exchange(resource);
    ASSERT_TRUE(outcome.isFailure());
    EXPECT_EQ(outcome.error().code(), static_cast<std::int64_t>(URLErrorCode::badURL));
  }
  EXPECT_EQ(scope.service().requestCount(), 0u);
}

TEST_F(Transport, MultipartPostArrivesAsFormFieldsTheServerCanParse) {
  service.setAnswer("POST", "/v1/upload", Answer{200, "{}"});
  APIResource resource = resourceFor("upload", NetworkClientMethod::Multipart);
  resource.addParams(Json{{"subject", "Hi"}, {"count", 3}});
  // The photo bytes include CRLF and dashes that look like a boundary line, and they must arrive
  // unchanged inside their part.
  resource.addImageParams(
      {{"photo", std::make_shared<const std::string>(std::string("\xFF\xD8jpeg\r\n--x", 10))}});
  // Only the first video entry is sent: four fields arrive (subject, count, photo and clip), and
  // "second" is absent.
  resource.addVideoParams({{"clip", std::make_shared<const std::string>("movie")},
                           {"second", std::make_shared<const std::string>("dropped")}});
  ASSERT_TRUE(exchange(resource).isSuccess());

  ASSERT_GE(service.requestCount(), 1u);
  const auto request = service.requests().at(0);
  EXPECT_TRUE(request.header("Content-Type")->starts_with("multipart/form-data; boundary="));
  EXPECT_EQ(request.header("Accept-Type"), "application/json");
  const auto& fields = request.formFields;
  ASSERT_EQ(fields.size(), 4u);
  EXPECT_EQ(fields.find("subject")->second.content, "Hi");
  // A number parameter is sent as its JSON text.
  EXPECT_EQ(fields.find("count")->second.content, "3");
  EXPECT_EQ(fields.find("photo")->second.content, std::string("\xFF\xD8jpeg\r\n--x", 10));
  EXPECT_EQ(fields.find("photo")->second.contentType, "image/jpeg");
  // The image part is typed image/jpeg with a filename ending in a fixed suffix, while the video
  // part is typed video/mov with a name starting with "image".
  EXPECT_TRUE(fields.find("photo")->second.filename.ends_with("PelmoraCopyRightsReserved.jpeg"));
  EXPECT_EQ(fields.find("clip")->second.content, "movie");
  EXPECT_EQ(fields.find("clip")->second.contentType, "video/mov");
  EXPECT_TRUE(fields.find("clip")->second.filename.starts_with("image"));
}

TEST_F(Transport, MultipartListOrObjectWithTextThatIsNoUTF8StillGoesOut) {
  service.setAnswer("POST", "/v1/upload", Answer{200, "{}"});
  APIResource resource = resourceFor("upload", NetworkClientMethod::Multipart);
  // List and object parameters go out as JSON text, with each invalid sequence replaced by U+FFFD
  // (bytes EF BF BD). A plain string goes byte for byte.
  resource.addParams(Json{{"tags", {"ok", "\xFF\xFE"}}, {"meta", {{"k", "a\xC3"}}}, {"raw", "\xFF"}});
  ASSERT_TRUE(exchange(resource).isSuccess());
  ASSERT_GE(service.requestCount(), 1u);
  const auto request = service.requests().at(0);
  const auto& fields = request.formFields;
  EXPECT_EQ(fields.find("tags")->second.content, "[\"ok\",\"\xEF\xBF\xBD\xEF\xBF\xBD\"]");
  EXPECT_EQ(fields.find("meta")->second.content, "{\"k\":\"a\xEF\xBF\xBD\"}");
  EXPECT_EQ(fields.find("raw")->second.content, "\xFF");  // a text field is sent as it is
}

TEST_F(Transport, AHandlerThatThrowsEndsThereAndLaterExchangesStillComplete) {
  service.setAnswer("GET", "/v1/answer", Answer{200, "[]"});
  auto thrown = std::make_shared<int>(0);
  // One handler throws from completion and the other from responseCompletion, each with a
  // different exception type, so both handler slots are covered.
  NetworkClient::request(resourceFor("answer"))
      ->completion([thrown](const std::shared_ptr<NetworkTask>&, Result<Json>) {
        // Handlers run on the worker: the count is kept on the main queue, which the post also wakes.
        platform::MainQueue::main().async([thrown] { ++*thrown; });
        throw std::runtime_error("a handler that fails");
      });
  NetworkClient::request(resourceFor("answer"))
      ->responseCompletion([thrown](const std::shared_ptr<NetworkTask>&, HttpResponse) {
        platform::MainQueue::main().async([thrown] { ++*thrown; });
        throw std::bad_alloc();
      });
  // Both posts must land within kAnswerWait, and the exchange that follows shows the worker still
  // completes requests after the throws.
  ASSERT_TRUE(platform::MainQueue::main().waitUntil([&] { return *thrown == 2; }, testing::kAnswerWait));
  EXPECT_TRUE(exchange(resourceFor("answer")).isSuccess());
}

// With multipartType set to "GET", the multipart resource goes out as a plain GET. There is no
// body and a JSON content type, so the parameters are not sent as form fields.
TEST_F(Transport, MultipartWithAnotherMethodTextSendsNoBody) {
  service.setAnswer("GET", "/v1/upload", Answer{200, "{}"});
  APIResource resource = resourceFor("upload", NetworkClientMethod::Multipart);
  resource.multipartType = "GET";
  resource.addParams(Json{{"subject", "Hi"}});
  ASSERT_TRUE(exchange(resource).isSuccess());
  ASSERT_GE(service.requestCount(), 1u);
  const auto request = service.requests().at(0);
  EXPECT_EQ(request.method, "GET");
  EXPECT_EQ(request.body, "");
  EXPECT_EQ(request.header("Content-Type"), "application/json");
}

}  // namespace
}  // namespace tarvik::network
