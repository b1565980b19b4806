/*
 * Checks that a plain-http request goes out only while the service base URL setting names a
 * loopback host, and is refused with unsupportedURL otherwise. Loopback covers any 127.x address,
 * its short form, localhost in any case, and ::1 in either spelling. Refused are names that only
 * begin or end like these, a loopback user part, other addresses, and text that is no URL.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "network/NetworkTask.h"
#include "network/NetworkTestSupport.h"
#include "network/URLError.h"
#include "support/ServiceScope.h"
#include "tarvik/TarvikSettings.h"

namespace tarvik::network {
namespace {

struct ServiceAddress {
  std::string name;
  std::string setting;  // the service base URL setting while the request goes out
  // Whether the request is expected to reach the service.
  bool plainHttp = false;
};

// Makes GoogleTest show the case name rather than the struct's bytes.
void PrintTo(const ServiceAddress& c, std::ostream* out) {
  *out << c.name;
}

// The request always goes to the loopback service: only the setting decides whether plain http may be
// spoken, so a refusal shows as nothing arriving there.
class PlainHttp : public ::testing::TestWithParam<ServiceAddress> {
 protected:
  support::ServiceScope scope;
};

TEST_P(PlainHttp, IsSpokenOnlyWhileTheServiceSettingNamesALoopbackAddress) {
  const auto& c = GetParam();
  scope.service().setAnswer("GET", "/v1/answer", support::Answer{200, "{}"});
  APIResource resource;
  resource.url = std::make_shared<URLRepository>("answer");  // built while the setting names the service
  // Set after the resource is built, so the outcome shows that the check reads the setting when
  // the request is sent, not when its URL was made.
  TarvikSettings::setServiceBaseURL(c.setting);
  const auto outcome = testing::exchange(resource);
  if (c.plainHttp) {
    EXPECT_TRUE(outcome.isSuccess()) << outcome.error().errorMessage();
    EXPECT_EQ(scope.service().requestCount(), 1u);
  } else {
    ASSERT_TRUE(outcome.isFailure());
    // Refused before sending, so the service counts no request.
    EXPECT_EQ(outcome.error().code(), static_cast<std::int64_t>(URLErrorCode::unsupportedURL));
    EXPECT_EQ(scope.service().requestCount(), 0u);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, PlainHttp,
    ::testing::Values(ServiceAddress{"IPv4Loopback", "http://127.0.0.1:8080", true},
                      ServiceAddress{"AnotherAddressOfTheLoopbackNetwork", "http://127.45.6.7", true},
                      ServiceAddress{"ShortFormOfTheLoopbackAddress", "http://127.1:8080", true},
                      ServiceAddress{"Localhost", "http://localhost:8080/base", true},
                      ServiceAddress{"LocalhostInCapitals", "http://LocalHost", true},
                      ServiceAddress{"IPv6Loopback", "http://[::1]:8080", true},
                      ServiceAddress{"IPv6LoopbackWrittenInFull", "http://[0:0:0:0:0:0:0:1]", true},
                      ServiceAddress{"NameStartingLikeALoopbackAddress", "http://127.example.com", false},
                      ServiceAddress{"NameEndingInALoopbackAddress", "http://x.127.0.0.1.example.com", false},
                      ServiceAddress{"LoopbackAddressFollowedByAName", "http://127.0.0.1.example.com", false},
                      ServiceAddress{"NameStartingWithLocalhost", "http://localhost.example.com", false},
                      ServiceAddress{"LoopbackInTheUserPart", "http://127.0.0.1@service.example.com", false},
                      ServiceAddress{"OtherIPv6Address", "http://[::2]", false},
                      ServiceAddress{"RemoteAddress", "http://10.0.0.1", false},
                      ServiceAddress{"NoURL", "not a url", false}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace tarvik::network
