// The host's CAPTCHA site key lands in the challenge page's markup: it must stay one attribute's text.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "tarvik/drivers/Drivers.h"
#include "tarvik/platform/CaptchaClient.h"

namespace tarvik::platform {
namespace {

// One case: a name for gtest output, the key given to make, and the text the page's data-sitekey
// attribute must hold.
struct SiteKeyCase {
  std::string name;
  std::string key;
  std::string attribute;  // as the page's markup must hold it
};

// gtest prints only the case name when it reports a failed case.
void PrintTo(const SiteKeyCase& c, std::ostream* out) {
  *out << c.name;
}

class CaptchaSiteKey : public ::testing::TestWithParam<SiteKeyCase> {
 protected:
  // Clears the class-wide provider after each case, so no later test is left with a lambda that
  // refers to this test's locals.
  void TearDown() override { CaptchaClient::setProvider(nullptr); }
  std::shared_ptr<View> screen = std::make_shared<View>(Rect(0, 0, 375, 667));
};

TEST_P(CaptchaSiteKey, IsWrittenIntoThePageAsAttributeTextAndHandedOnAsItIs) {
  std::optional<std::string> challenged;
  // The provider records the key it was given, so the test can compare it with the unescaped
  // input.
  CaptchaClient::setProvider([&](const CaptchaChallenge& challenge) {
    challenged = challenge.siteKey;
    return CaptchaResult::success("token");
  });
  auto client = CaptchaClient::make(GetParam().key, "https://captcha.example.com");
  ASSERT_TRUE(client);
  std::shared_ptr<WebView> shown;
  client->configureWebView([&](const std::shared_ptr<WebView>& webView) { shown = webView; });
  client->validate(*screen, false, [](CaptchaResult) {});
  drivers::runUntilIdle();
  ASSERT_TRUE(shown && shown->currentPage() && shown->currentPage()->html);
  // The page holds the key escaped: & becomes &amp;, " becomes &quot;, < and > become &lt; and
  // &gt;, and ' becomes &#39;. With the last case, "a'b&amp;c" becomes "a&#39;b&amp;amp;c": text
  // that already looks escaped is escaped again.
  EXPECT_EQ(*shown->currentPage()->html, "<html><body><div class=\"challenge\" data-sitekey=\"" +
                                             GetParam().attribute + "\"></div></body></html>");
  // Only the markup is escaped; the challenge carries the key exactly as it was passed to make.
  EXPECT_EQ(challenged, GetParam().key);
}

// The last lambda names each instance after its case, for example
// Keys/CaptchaSiteKey.IsWritten…/Plain.
INSTANTIATE_TEST_SUITE_P(
    Keys, CaptchaSiteKey,
    ::testing::Values(SiteKeyCase{"Plain", "6Lc-site_key", "6Lc-site_key"},
                      SiteKeyCase{"QuoteEndingTheAttribute", "k\" onmouseover=\"alert(1)",
                                  "k&quot; onmouseover=&quot;alert(1)"},
                      SiteKeyCase{"MarkupAfterTheElement", "k\"></div><script>alert(1)</script>",
                                  "k&quot;&gt;&lt;/div&gt;&lt;script&gt;alert(1)&lt;/script&gt;"},
                      SiteKeyCase{"SingleQuoteAndAmpersand", "a'b&amp;c", "a&#39;b&amp;amp;c"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace tarvik::platform
