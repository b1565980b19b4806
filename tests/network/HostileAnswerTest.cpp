/*
 * Drives TarvikClientService's configuration and search calls against a loopback service whose
 * answer each test sets, through a helper that waits on the main queue and counts completions.
 * Unreadable bodies must end as the JSON parse error with the code listed per case. These include
 * numbers beyond the double range, nesting past 256 levels, and bodies over the size setting.
 * Other tests cover the query id header and check that revealed fields are shared records rather
 * than copies per option.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "network/AnalyticsManager.h"
#include "network/NetworkTestSupport.h"
#include "network/TarvikClientService.h"
#include "support/LargeConfigurations.h"
#include "support/ServiceScope.h"
#include "tarvik/TarvikSettings.h"

// Answers a hostile or merely large service may give, through the client's own calls on a real socket:
// each ends as exactly one result or one error, and the process goes on.
namespace tarvik::network {
namespace {

using support::Answer;
using support::LoopbackService;

// conn-7 matches the connector the fixture's client is built with.
const std::string kConfigPath = "/v1/connectors/conn-7/ticket-form-config";
const std::string kSearchPath = "/v1/solutions/search";

// Wraps depth brackets around innermost inside one object, so the levels are depth + 1 plus those
// of innermost: nested(256) has 257, and nested(254, "{}") has 256.
std::string nested(std::size_t depth, const std::string& innermost = "") {
  return R"({"forms":)" + std::string(depth, '[') + innermost + std::string(depth, ']') + "}";
}

class HostileAnswer : public ::testing::Test {
 protected:
  // The query id is kept behind static AnalyticsManager calls, so each test starts and ends
  // without one.
  void SetUp() override { AnalyticsManager::resetQueryId(); }
  void TearDown() override { AnalyticsManager::resetQueryId(); }

  // Runs the call, then the main queue until idle, and counts how often the completion ran.
  template <class Value, class Call>
  Result<Value> once(Call call) {
    int calls = 0;
    std::optional<Result<Value>> outcome;
    call([&](Result<Value> result) {
      ++calls;
      outcome = std::move(result);
    });
    EXPECT_TRUE(
        platform::MainQueue::main().waitUntil([&] { return outcome.has_value(); }, testing::kAnswerWait));
    // Running the queue again after the first result lets a second completion run before the count
    // is checked, so a doubled delivery fails the test.
    platform::MainQueue::main().runUntilIdle();
    EXPECT_EQ(calls, 1);
    // Reached only when the wait timed out, which EXPECT_TRUE above has already recorded.
    if (!outcome) throw std::runtime_error("no answer within the wait");
    return std::move(*outcome);
  }

  Result<form::TicketFormConfiguration> config(Answer answer) {
    service.setAnswer("GET", kConfigPath, std::move(answer));
    return once<form::TicketFormConfiguration>([&](auto done) { client.getTicketConfig(done); });
  }
  Result<std::vector<FAQ>> search(Answer answer) {
    service.setAnswer("POST", kSearchPath, std::move(answer));
    return once<std::vector<FAQ>>([&](auto done) { client.getFAQs("printer", done); });
  }

  // Declared first because members are built in declaration order and service is a reference into
  // scope.
  support::ServiceScope scope;
  LoopbackService& service = scope.service();
  TarvikClientService client{"api-key-1", 1001, "conn-7"};
};

struct UnreadableCase {
  std::string name;
  int status;
  std::string body;
  std::int64_t code;  // the reader code of the JSON error
};

class UnreadableAnswer : public HostileAnswer, public ::testing::WithParamInterface<UnreadableCase> {};

template <class Value>
void expectUnreadable(const Result<Value>& outcome, std::int64_t code) {
  ASSERT_TRUE(outcome.isFailure());
  // The template keyword is required because error() depends on Value; the check is that the
  // failure is the parse alternative, not a server or client error.
  EXPECT_TRUE(outcome.error().template as<NetworkManagerErrorType::JSONSerializationError>());
  EXPECT_EQ(outcome.error().code(), code);
  EXPECT_EQ(outcome.error().errorMessage(), "Sorry, unable to interpret server response.");
}

TEST_P(UnreadableAnswer, EndsAsTheParseErrorOfTheConfigurationAndTheSearch) {
  const auto& c = GetParam();
  expectUnreadable(config({c.status, c.body}), c.code);
  expectUnreadable(search({c.status, c.body}), c.code);
}

// 2e922, -1e400 and 1e999 lie outside the double range and give 406, even inside an object or
// under 404 and 500 statuses. Nesting past 256 levels gives 3840, even under 503.
INSTANTIATE_TEST_SUITE_P(
    Bodies, UnreadableAnswer,
    ::testing::Values(UnreadableCase{"HugeNumber", 200, "2e922", 406},
                      UnreadableCase{"HugeNumberWithAnErrorStatus", 500, "2e922", 406},
                      UnreadableCase{"HugeNegativeNumberInside", 200, R"({"forms":[{"id":-1e400}]})", 406},
                      UnreadableCase{"HugeNumberInAClientError", 404, R"({"message":1e999})", 406},
                      UnreadableCase{"NestedFiftyEightThousandDeep", 200, nested(58'000), 3840},
                      UnreadableCase{"NestedDeepInAServerError", 503, nested(58'000), 3840},
                      UnreadableCase{"NestedJustPastTheBound", 200, nested(256), 3840}),  // 257 levels
    [](const auto& info) { return info.param.name; });

TEST_F(HostileAnswer, NestingWithinTheBoundIsReadAsUsual) {
  const auto outcome = config({200, nested(254, "{}")});  // 256 levels
  ASSERT_TRUE(outcome.isSuccess()) << outcome.error().errorMessage();
  EXPECT_TRUE(outcome.value().forms.empty());  // a list holding lists holds no form
}

TEST_F(HostileAnswer, AnAnswerLargerThanTheSettingIsRefusedAndLaterAnswersStillArrive) {
  // Both bodies below exceed 8192 bytes, twice this limit; the blank-filled array shows that
  // whitespace counts toward it.
  TarvikSettings::setMaxAnswerBytes(4096);
  // Appended, not prepended: GCC 12 takes text prepended to a temporary for an overlapping copy.
  std::string large = R"({"instructions":")";
  large.append(8192, 'x').append(R"("})");
  std::string blanks = "[";
  blanks.append(8192, ' ').append("]");
  // A body over the limit ends with the same code as one nested too deep.
  expectUnreadable(config({200, large}), 3840);
  expectUnreadable(search({500, blanks}), 3840);

  // A refused body leaves the client usable: the next answer under the limit is read.
  const auto small = config({200, R"({"instructions":"Hello"})"});
  ASSERT_TRUE(small.isSuccess());
  EXPECT_EQ(small.value().instructions, "Hello");
}

TEST_F(HostileAnswer, ABlankQueryIdHeaderIsNoQueryId) {
  // An empty header value leaves queryId absent, while the next non-empty one is stored.
  service.setQueryId(std::string());
  const auto found = once<std::vector<FAQ>>([&](auto done) { client.getFAQs("printer", done); });
  ASSERT_TRUE(found.isSuccess());
  EXPECT_FALSE(AnalyticsManager::queryId());

  service.setQueryId(std::string("qid-9"));
  ASSERT_TRUE(once<std::vector<FAQ>>([&](auto done) { client.getFAQs("printer", done); }).isSuccess());
  EXPECT_EQ(AnalyticsManager::queryId(), "qid-9");
}

// --- configurations that cost memory per option --------------------------------------------------------

// The distinct records behind the fields that the options of the required dropdowns reveal.
std::set<const form::Property*> revealedRecords(const form::Form& form, std::size_t& references) {
  // The address set counts distinct records while references counts every reveal, so the two
  // differ exactly when options share records.
  std::set<const form::Property*> records;
  references = 0;
  for (const auto& field : form.requiredProperties) {
    for (const auto& option : field.dropDownItems) {
      for (const auto& revealed : option.targetProperties) {
        records.insert(&revealed);
        ++references;
      }
    }
  }
  return records;
}

TEST_F(HostileAnswer, EveryOptionRefersToOneRecordOfEachFieldItReveals) {
  // The counts asserted below come to 20 × 100 × 20 = 40,000 references to only 20 distinct
  // records, from a text under 100,000 bytes.
  const auto text = support::revealingConfiguration(20, 100, 20);
  EXPECT_LT(text.size(), 100'000u);
  const auto outcome = config({200, text});
  ASSERT_TRUE(outcome.isSuccess()) << outcome.error().errorMessage();
  ASSERT_FALSE(outcome.value().forms.empty());
  const auto& form = outcome.value().forms[0];
  ASSERT_EQ(form.requiredProperties.size(), 20u);
  std::size_t references = 0;
  EXPECT_EQ(revealedRecords(form, references).size(), 20u);
  EXPECT_EQ(references, 20u * 100u * 20u);
  ASSERT_EQ(form.requiredProperties[7].dropDownItems.size(), 100u);
  const auto& revealed = form.requiredProperties[7].dropDownItems[42].targetProperties;
  ASSERT_EQ(revealed.size(), 20u);
  // A revealed record is the whole field, including its own 100 options.
  EXPECT_EQ(revealed[3].name, "f3");
  EXPECT_EQ(revealed[3].dropDownItems.size(), 100u);
}

TEST_F(HostileAnswer, ANameTheOrderRepeatsIsOneFieldRevealedOnce) {
  const auto outcome = config({200, support::repeatedOrderConfiguration(60, 8)});
  ASSERT_TRUE(outcome.isSuccess()) << outcome.error().errorMessage();
  ASSERT_FALSE(outcome.value().forms.empty());
  const auto& form = outcome.value().forms[0];
  // However often the order names it, the form keeps one property, and its eight reveals all point
  // at that one record.
  ASSERT_EQ(form.properties.size(), 1u);
  ASSERT_EQ(form.requiredProperties.size(), 1u);
  std::size_t references = 0;
  EXPECT_EQ(revealedRecords(form, references).size(), 1u);
  EXPECT_EQ(references, 8u);
}

}  // namespace
}  // namespace tarvik::network
