/*
 * Tests URLRepository::url, which joins the base URL, a slash and the version when there is one,
 * the relative path, and a query built from queryStrings. The result is empty when the base or the
 * path is missing. The parameterised cases trace the joining and percent-encoding, another test
 * checks the defaults the constructor takes from settings, and a last one checks the exact mapping
 * between Endpoint values and their raw texts.
 */
#include <gtest/gtest.h>

#include "network/Endpoint.h"
#include "network/URLRepository.h"
#include "tarvik/TarvikSettings.h"

namespace tarvik::network {
namespace {

struct URLCase {
  std::string name;
  std::string endPoint;
  std::optional<std::string> baseURL;
  std::optional<std::string> apiVersion;
  std::map<std::string, std::string> query;
  std::string url;
};

class URLBuilding : public ::testing::TestWithParam<URLCase> {};

TEST_P(URLBuilding, JoinsBaseVersionPathAndEncodedQuery) {
  const auto& c = GetParam();
  // configuration is overwritten after construction, so the defaults taken from settings play no
  // part in these cases.
  URLRepository repository(c.endPoint);
  repository.configuration.baseURL = c.baseURL;
  repository.configuration.apiVersion = c.apiVersion;
  repository.queryStrings = c.query;
  EXPECT_EQ(repository.url(), c.url);
}

const std::string kBase = "https://api.example.test";

// Without a version the path follows the base directly with no slash. Pairs are joined with & in
// key order. A path ending in "?" gets no second one, but a path that already has a query gets
// another "?". Space, &, +, / and = are percent-encoded while ~ . _ - stay, and é encodes byte by
// byte as %C3%A9.
INSTANTIATE_TEST_SUITE_P(
    Cases, URLBuilding,
    ::testing::Values(
        URLCase{"Search", "solutions/search", kBase, "v1", {}, kBase + "/v1/solutions/search"},
        URLCase{"NoVersionJoinsDirectly",
                "solutions/search",
                kBase,
                std::nullopt,
                {},
                kBase + "solutions/search"},
        URLCase{"NoBase", "solutions/search", std::nullopt, "v1", {}, ""},
        URLCase{"OnePair",
                "pixels/track",
                kBase,
                "v1",
                {{"event", "deflection"}},
                kBase + "/v1/pixels/track?event=deflection"},
        URLCase{"ThreePairsTwoDelimiters",
                "pixels/track",
                kBase,
                "v1",
                {{"a", "1"}, {"b", "2"}, {"c", "3"}},
                kBase + "/v1/pixels/track?a=1&b=2&c=3"},
        URLCase{"EndingInQuestionMark", "track?", kBase, "v1", {{"a", "1"}}, kBase + "/v1/track?a=1"},
        URLCase{"PathWithItsOwnQuery",
                "ticket-form-config?includeHidden=true",
                kBase,
                "v1",
                {{"a", "1"}},
                kBase + "/v1/ticket-form-config?includeHidden=true?a=1"},
        URLCase{"KeysAndValuesEncoded",
                "pixels/track",
                kBase,
                "v1",
                {{"me ta&", "ab+/c= d&e~._-"}},
                kBase + "/v1/pixels/track?me%20ta%26=ab%2B%2Fc%3D%20d%26e~._-"},
        URLCase{
            "Utf8Encoded", "pixels/track", kBase, "v1", {{"q", "é"}}, kBase + "/v1/pixels/track?q=%C3%A9"}),
    [](const auto& info) { return info.param.name; });

TEST(URLRepositoryDefaults, TakeTheServiceSettingAndVersionOne) {
  // The base is read when the repository is constructed, so resetting the setting afterwards
  // leaves its URL on the loopback address.
  TarvikSettings::setServiceBaseURL("http://127.0.0.1:9");
  const URLRepository repository("solutions/search");
  TarvikSettings::reset();
  EXPECT_EQ(repository.url(), "http://127.0.0.1:9/v1/solutions/search");
  EXPECT_EQ(URLRepository("create-ticket").configuration.baseURL, TarvikSettings::kDefaultServiceBaseURL);
  URLRepository withoutPath("x");
  // Without a relative path the URL is empty even though base and version are set.
  withoutPath.configuration.relativePath.reset();
  EXPECT_EQ(withoutPath.url(), "");
}

// The match is exact and case-sensitive. The ticket configuration's raw text includes its own
// query string.
TEST(EndpointRaw, ConvertsExactTextsOnly) {
  EXPECT_EQ(endpointFromRaw("solutions/search"), Endpoint::searchFAQs);
  EXPECT_EQ(endpointFromRaw("ticket-form-config?includeHidden=true"), Endpoint::ticketConfig);
  EXPECT_EQ(rawValue(Endpoint::event), "pixels/track");
  EXPECT_FALSE(endpointFromRaw("Solutions/Search"));
  EXPECT_FALSE(endpointFromRaw(""));
}

}  // namespace
}  // namespace tarvik::network
