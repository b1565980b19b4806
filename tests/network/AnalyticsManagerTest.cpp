#include <gtest/gtest.h>

#include <set>

#include "network/AnalyticsManager.h"
#include "network/NetworkReachabilityStatus.h"
#include "network/NetworkTestSupport.h"
#include "sdk/DeviceModel.h"
#include "support/Base64Decode.h"
#include "support/ServiceScope.h"
#include "tarvik/platform/Device.h"

namespace tarvik::network {
namespace {

class Analytics : public ::testing::Test {
 protected:
  // Sends one event and returns the request as the service decoded it.
  support::RecordedRequest send(const std::string& name, const Json& extra = Json::object()) {
    const std::size_t before = scope.service().requestCount();
    manager.sendEvent(name, extra);
    EXPECT_TRUE(scope.service().waitForRequests(before + 1, testing::kAnswerWait));
    platform::MainQueue::main().runUntilIdle();
    const auto requests = scope.service().requests();
    if (requests.size() <= before) {
      ADD_FAILURE() << "the event never reached the service";
      return {};
    }
    return requests[before];
  }

  static Json metadataOf(const support::RecordedRequest& request) {
    const auto encoded = request.queryValue("metadata");
    EXPECT_TRUE(encoded);
    const auto decoded = support::base64Decode(encoded.value_or(""));
    EXPECT_TRUE(decoded) << "metadata is not intact base64: " << encoded.value_or("");
    return Json::parse(decoded.value_or("null"));
  }

  support::ServiceScope scope;
  std::shared_ptr<TarvikClientService> client =
      std::make_shared<TarvikClientService>("api-key-1", -42, "conn-7", std::string("SESSION-9"));
  AnalyticsManager manager{"SESSION-9", EnvironmentMode::Development, client};
};

TEST_F(Analytics, TheQueryTheServiceDecodesIsWhatWasSentWithIntactBase64Metadata) {
  AnalyticsManager::setQueryId("qid+/=&x");
  const Json extra = {{"type", "email"}, {"note", "a&b=c+d ~~~~~~~~~?????????"}, {"queryId", "ignored"}};
  const auto request = send("support_option_selected", extra);

  EXPECT_EQ(request.path, "/v1/pixels/track");
  EXPECT_EQ(request.query.size(), 7u);
  EXPECT_EQ(request.queryValue("channel"), "ticket");
  EXPECT_EQ(request.queryValue("environment"), "dev");
  EXPECT_EQ(request.queryValue("user_identifier"), platform::Device::current().identifierForVendor());
  EXPECT_EQ(request.queryValue("session_identifier"), "SESSION-9");
  EXPECT_EQ(request.queryValue("org_id"), "-42");
  EXPECT_EQ(request.queryValue("event"), "support_option_selected");
  EXPECT_EQ(request.header("X-Api-Key"), "api-key-1");

  const std::string encoded = request.queryValue("metadata").value_or("");
  EXPECT_NE(encoded.find('+'), std::string::npos);  // the characters a raw query would mangle
  EXPECT_NE(encoded.find('/'), std::string::npos);
  Json expected = manager.metadata();
  expected["type"] = "email";
  expected["note"] = "a&b=c+d ~~~~~~~~~?????????";
  expected["queryId"] = "qid+/=&x";
  EXPECT_EQ(metadataOf(request), expected);
}

TEST_F(Analytics, TheDefaultMetadataDescribesDeviceAndLibrary) {
  const Json metadata = metadataOf(send("deflection"));
  EXPECT_EQ(metadata.size(), 5u);
  EXPECT_EQ(metadata.at("mobile-sdk"), true);
  EXPECT_EQ(metadata.at("mobile-device-model"), rawValue(deviceType()));
  EXPECT_EQ(metadata.at("mobile-device-os-version"), "iOS " + platform::Device::current().systemVersion());
  EXPECT_EQ(metadata.at("sdk-platform"), "iOS");
  EXPECT_TRUE(metadata.at("sdk-version").is_string());
}

TEST_F(Analytics, ExtraMetadataReplacesADefaultForThatEventOnly) {
  EXPECT_EQ(metadataOf(send("deflection", {{"sdk-platform", "host"}})).at("sdk-platform"), "host");
  EXPECT_EQ(metadataOf(send("deflection")).at("sdk-platform"), "iOS");
}

TEST_F(Analytics, AnOfflineEventSendsNothing) {
  int asked = 0;
  NetworkReachabilityStatus::setCheck([&asked] {
    ++asked;
    return false;
  });
  manager.sendEvent("deflection");
  platform::MainQueue::main().runUntilIdle();
  EXPECT_EQ(asked, 1);

  // A later call that does go out, answered, shows the transport has had its turn: an offline event handed
  // to it would have gone out first.
  NetworkReachabilityStatus::setCheck([] { return true; });
  testing::Delivery<Result<std::string>> probe;
  client->sendEvent({{"event", "probe"}}, probe.completion());
  ASSERT_TRUE(probe.wait());
  const auto requests = scope.service().requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].queryValue("event"), "probe");
}

// A burst shares a few connections: every event arrives, never more than six connections are open at
// once, and the connections are used again rather than opened anew for each event.
TEST(AnalyticsBurst, ThirtyEventsArriveOverAtMostSixConnections) {
  support::ServiceScope scope(/*reuseConnections=*/true);
  auto client = std::make_shared<TarvikClientService>("api-key-1", 7, "conn-7", std::string("SESSION-9"));
  const AnalyticsManager manager("SESSION-9", EnvironmentMode::Production, client);
  constexpr std::size_t kEvents = 30;
  for (std::size_t i = 0; i < kEvents; ++i) manager.sendEvent("burst-" + std::to_string(i));
  ASSERT_TRUE(scope.service().waitForRequests(kEvents, testing::kAnswerWait));
  platform::MainQueue::main().runUntilIdle();

  std::set<std::string> events;
  for (const auto& request : scope.service().requests())
    events.insert(request.queryValue("event").value_or(""));
  EXPECT_EQ(events.size(), kEvents);
  EXPECT_LE(scope.service().peakOpenConnections(), 6u);
  // The client may drop an idle connection now and then (its cache holds other tests' ones too), but most
  // events ride on connections already open.
  EXPECT_LT(scope.service().connectionCount(), kEvents / 2);
}

}  // namespace
}  // namespace tarvik::network
