/*
 * Tests CaptchaClient's checks when it is built, and how a challenge runs. validate puts a WebView
 * on the given view and passes it to the configureWebView hook. It then asks the provider set
 * through the class-wide setProvider. The outcome reaches the completion only once the main queue
 * is drained. With reset-on-error on, a failed challenge is shown one more time; with no provider,
 * the challenge ends in an error.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tarvik/drivers/Drivers.h"
#include "tarvik/platform/CaptchaClient.h"
#include "tarvik/platform/MainQueue.h"

namespace tarvik::platform {
namespace {

class CaptchaClientTest : public ::testing::Test {
 protected:
  // Root view of 375 x 667 points; validate adds the challenge WebView under it, as the superview
  // check shows.
  std::shared_ptr<View> screen = std::make_shared<View>(Rect(0, 0, 375, 667));
};

TEST_F(CaptchaClientTest, CreationNeedsASiteKeyAndABaseURL) {
  // make gives an empty result for an empty site key, a missing base URL, or a base URL that does
  // not parse as a URL.
  EXPECT_FALSE(CaptchaClient::make("", "https://captcha.example.com"));
  EXPECT_FALSE(CaptchaClient::make("site-key", std::nullopt));
  EXPECT_FALSE(CaptchaClient::make("site-key", "not a url"));
  EXPECT_TRUE(CaptchaClient::make("site-key", "https://captcha.example.com"));
}

TEST_F(CaptchaClientTest, TheChallengeWebViewGoesToTheHookAndTheTokenToTheCompletion) {
  std::vector<std::string> challenged;
  // The provider is set on the class, not on one client, so each test sets its own before calling
  // validate.
  CaptchaClient::setProvider([&](const CaptchaChallenge& challenge) {
    challenged.push_back(challenge.siteKey);
    return CaptchaResult::success("token-1");
  });
  auto client = CaptchaClient::make("site-key", "https://captcha.example.com");
  std::shared_ptr<WebView> hooked;
  client->configureWebView([&](const std::shared_ptr<WebView>& webView) { hooked = webView; });
  std::optional<CaptchaResult> result;
  // The true argument turns on reset-on-error; a success ends the challenge anyway, so only one
  // page is shown.
  client->validate(*screen, true, [&](CaptchaResult outcome) { result = outcome; });
  ASSERT_TRUE(hooked);
  EXPECT_EQ(hooked->superview(), screen);
  EXPECT_EQ(hooked->currentPage()->url, "https://captcha.example.com");
  // validate returns before the completion runs; drivers::runUntilIdle below drains the main queue
  // and delivers it.
  EXPECT_FALSE(result) << "the outcome comes on the main queue";
  drivers::runUntilIdle();
  ASSERT_TRUE(result);
  EXPECT_EQ(result->token, "token-1");
  EXPECT_EQ(challenged, std::vector<std::string>{"site-key"});
}

// With reset-on-error on and a provider that always fails, the provider and the hook each run
// twice, and only then does the failure reach the completion, with an error and no token.
TEST_F(CaptchaClientTest, AFailedChallengeIsShownOnceMoreWhenResetOnErrorIsOn) {
  int asked = 0;
  CaptchaClient::setProvider([&](const CaptchaChallenge&) {
    ++asked;
    return CaptchaResult::failure("expired");
  });
  auto client = CaptchaClient::make("site-key", "https://captcha.example.com");
  int hooks = 0;
  client->configureWebView([&](const std::shared_ptr<WebView>&) { ++hooks; });
  std::optional<CaptchaResult> result;
  client->validate(*screen, true, [&](CaptchaResult outcome) { result = outcome; });
  drivers::runUntilIdle();
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(hooks, 2);
  ASSERT_TRUE(result);
  EXPECT_EQ(result->error, "expired");
  EXPECT_FALSE(result->token);
}

TEST_F(CaptchaClientTest, WithoutAProviderTheChallengeEndsInAnError) {
  auto client = CaptchaClient::make("site-key", "https://captcha.example.com");
  std::optional<CaptchaResult> result;
  // With reset-on-error off and no provider set, the completion gets a result whose error is set.
  client->validate(*screen, false, [&](CaptchaResult outcome) { result = outcome; });
  drivers::runUntilIdle();
  ASSERT_TRUE(result);
  EXPECT_TRUE(result->error);
}

}  // namespace
}  // namespace tarvik::platform
