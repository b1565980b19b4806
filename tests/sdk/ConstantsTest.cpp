/*
 * Pins the SDK's fixed texts, analytics event names, colours, solution page wrapper and resource
 * bundle lookup. It also checks two places that read them: the localisation lookup behind ticket
 * bodies, and the captcha settings that TarvikSettings can override. Two tests change process-wide
 * state, the main bundle's localised strings and the captcha site key, and restore it within the
 * test so later tests see the defaults.
 */
#include "sdk/Constants.h"

#include <gtest/gtest.h>

#include <set>

#include "network/TicketBody.h"
#include "sdk/Localisation.h"
#include "tarvik/TarvikSettings.h"
#include "tarvik/platform/Bundle.h"

namespace tarvik {
namespace {

TEST(ConstantsTest, TextsKeepEveryBlankAndBreak) {
  EXPECT_EQ(Constants::emptyString, "");
  EXPECT_EQ(Constants::doubleHyphen, "--");
  // Texts are compared exactly, so trailing blanks and embedded line breaks are part of each
  // value.
  EXPECT_EQ(Constants::backToSolutions(), "Back to solutions ");
  EXPECT_EQ(Constants::phoneDesc(), "Speak with a support agent Mon - Fri,\n 24 Hours. ");
  EXPECT_EQ(
      Constants::foundAnswerText(),
      "We\u2019re happy you found the answer.\nWe will not be submitting a support\nticket at this time.");
  EXPECT_NE(Constants::textViewPlaceHolderText().find("you're"), std::string::npos);
}

TEST(ConstantsTest, ThirtyDistinctEventNames) {
  // Collecting the names in a set folds duplicates, so a size of 30 shows that all thirty
  // constants differ.
  const std::set<std::string> names{Constants::eventDeflection,
                                    Constants::eventSourceLinkClicked,
                                    Constants::eventQueryBlacklisted,
                                    Constants::eventPreformShown,
                                    Constants::eventSupportOptionsViewed,
                                    Constants::eventTicketFormSubmission,
                                    Constants::eventTicketCreated,
                                    Constants::eventTicketCreationFailed,
                                    Constants::eventFallbackAttempted,
                                    Constants::eventNextBtnClicked,
                                    Constants::eventQuestionFormSubmission,
                                    Constants::eventRecaptchaLoaded,
                                    Constants::eventQuestionFormShown,
                                    Constants::eventSupportOptionSelected,
                                    Constants::eventTicketFormShown,
                                    Constants::eventCloseSupportFlow,
                                    Constants::eventAcknowledgeDeflection,
                                    Constants::eventFallbackSucceeded,
                                    Constants::eventFallbackFailed,
                                    Constants::eventInterceptShown,
                                    Constants::eventSolutionsViewed,
                                    Constants::eventSupportRequested,
                                    Constants::eventScrollSolutions,
                                    Constants::eventExpandSuggestion,
                                    Constants::eventCloseSuggestion,
                                    Constants::eventViewSource,
                                    Constants::eventQuestionFormFirstInput,
                                    Constants::eventTicketFormFirstInput,
                                    Constants::eventTicketSubmission,
                                    Constants::eventSupportFlowLaunched};
  EXPECT_EQ(names.size(), 30u);
  for (const auto& name : names) {
    // Each name may hold only lowercase ASCII letters and underscores; a failing name is streamed
    // into the message.
    EXPECT_EQ(name.find_first_not_of("abcdefghijklmnopqrstuvwxyz_"), std::string::npos) << name;
  }
}

TEST(ConstantsTest, Colours) {
  // Colour channels are stored as fractions of 255, so a channel of 42 reads back as 42/255.0.
  EXPECT_DOUBLE_EQ(Constants::themeColor.red, 42 / 255.0);
  EXPECT_DOUBLE_EQ(Constants::themeColor.blue, 0);
  EXPECT_DOUBLE_EQ(Constants::borderColor.green, 198 / 255.0);
  EXPECT_DOUBLE_EQ(Constants::fontColor.alpha, 1);
}

TEST(ConstantsTest, SolutionPageWrapper) {
  // Header, body and footer concatenate into one page, so the header ends by opening body and the
  // footer closes body and html.
  const std::string page = Constants::htmlHeader("n0nce", "7") + "abc" + Constants::htmlFooter;
  EXPECT_TRUE(page.starts_with("<!DOCTYPE html><html><head><meta name=\"viewport\""));
  EXPECT_TRUE(page.ends_with("<body>abc</body></html>"));
  // The height script posts through a message handler named sizeNotification.
  EXPECT_NE(Constants::webViewHeightJS.find("messageHandlers.sizeNotification"), std::string::npos);
}

TEST(ConstantsTest, ThePageHeaderCarriesOnlyTokenCharactersOfItsNonceAndLoadIdentity) {
  // Both arguments carry quotes, a blank and markup, and the header keeps only their letters and
  // digits, so n0"nce' x becomes n0ncex and 7"><script> becomes 7script.
  const std::string header = Constants::htmlHeader("n0\"nce' x", "7\"><script>");
  EXPECT_NE(header.find("script-src 'nonce-n0ncex'"), std::string::npos);
  EXPECT_NE(header.find("<meta name=\"tarvik-load\" content=\"7script\">"), std::string::npos);
  // Because angle brackets are among the stripped characters, neither argument can open a script
  // tag in the header.
  EXPECT_EQ(header.find("<script>"), std::string::npos);
  // The content security policy denies sources by default, with scripts admitted through the nonce
  // directive checked above.
  EXPECT_NE(header.find("default-src 'none'"), std::string::npos);
}

TEST(ConstantsTest, ResourceBundleSitsInThePrivateFrameworksFolder) {
  const auto& bundle = Constants::resourceBundle();
  ASSERT_NE(bundle, nullptr);
  // The bundle is found inside the framework folder of the app, at
  // TarvikSDK.framework/TarvikSDK.bundle.
  EXPECT_TRUE(bundle->bundlePath().string().ends_with("/TarvikSDK.framework/TarvikSDK.bundle"));
  EXPECT_TRUE(bundle->pathForResource("StyleSheet", "css"));
  // A name containing a parent-directory step resolves to nothing, so lookups stay inside the
  // bundle folder.
  EXPECT_FALSE(bundle->pathForResource("../StyleSheet", "css")) << "names never leave the bundle";
}

// "tags" names a wire field and a key of the host's context: a host translating the word changes neither.
TEST(ConstantsTest, TagsKeyIsNeverTranslated) {
  // The main bundle is process-wide; translations installed here are cleared right after the body
  // is built.
  auto& main = platform::Bundle::main();
  main.setLocalizedStrings({{"tags", "Schlagworte"}, {"Solutions", "Lösungen"}});
  EXPECT_EQ(localised("Solutions"), "Lösungen");
  // A key with no translation comes back unchanged.
  EXPECT_EQ(localised("Unknown"), "Unknown");
  const auto body =
      network::Json::parse(network::makeTicketBody({}, {}, Context{{"tags", {"vip"}}, {"Schlagworte", {"x"}}},
                                                   {}, std::nullopt, EnvironmentMode::Production));
  // Cleared before the assertions so that a failing ASSERT cannot leave the translations in place
  // for other tests.
  main.setLocalizedStrings({});
  ASSERT_TRUE(body.contains("tags")) << body.dump();
  EXPECT_EQ(body.at("tags"), network::Json::parse(R"(["vip"])"));
  EXPECT_FALSE(body.contains("Schlagworte"));
}

TEST(ConstantsTest, CaptchaSettingsDefaultToTheBuiltInValuesAndCanBeReplaced) {
  // The built-in site key has 40 characters and the base URL uses https.
  EXPECT_EQ(Constants::captchaApiKey().size(), 40u);
  EXPECT_TRUE(Constants::captchaBaseUrl().starts_with("https://"));
  // A site key set through TarvikSettings replaces the built-in one in captchaApiKey, and reset
  // brings back kDefaultCaptchaSiteKey.
  TarvikSettings::setCaptchaSiteKey("test-key");
  EXPECT_EQ(Constants::captchaApiKey(), "test-key");
  TarvikSettings::reset();
  EXPECT_EQ(Constants::captchaApiKey(), TarvikSettings::kDefaultCaptchaSiteKey);
}

}  // namespace
}  // namespace tarvik
