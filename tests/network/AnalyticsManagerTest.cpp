#include <gtest/gtest.h>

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
    return scope.service().requests().at(before);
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
  NetworkReachabilityStatus::setCheck([] { return false; });
  manager.sendEvent("deflection");
  platform::MainQueue::main().runUntilIdle();
  EXPECT_EQ(scope.service().requestCount(), 0u);
}

}  // namespace
}  // namespace tarvik::network
