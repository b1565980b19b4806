/*
 * Tests WebView's script-message routing, navigation policy and load bookkeeping. The fixture adds
 * one user script and registers SizeReader under "sizeNotification" in the configuration's content
 * controller before building the view, then sets Policy as the navigation delegate. Policy answers
 * in-frame navigations at once and holds new-window decisions so a test can answer them later.
 * Tests then check each navigation's final answer, the pending count and the current page. Each
 * message carries a weak reference to its web view and the load identifier of the posting page, so
 * one handler shared by two views can tell them apart.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tarvik/drivers/Drivers.h"
#include "tarvik/platform/WebView.h"

namespace tarvik::platform {
namespace {

struct SizeReader : ScriptMessageHandler {
  // `bodies` keeps just the JSON; `messages` keeps the whole message for the sender and
  // load-identifier checks.
  std::vector<nlohmann::json> bodies;
  std::vector<ScriptMessage> messages;
  void didReceiveScriptMessage(UserContentController&, const ScriptMessage& message) override {
    bodies.push_back(message.body);
    messages.push_back(message);
  }
};

// Answers in-frame navigations at once and keeps new-window ones for the test to answer.
struct Policy : NavigationDelegate {
  std::vector<std::string> asked;
  std::vector<NavigationType> types;
  std::vector<PolicyDecision> held;
  void decidePolicyFor(WebView&, const NavigationAction& action, PolicyDecision decision) override {
    // Logs "frame <url>" or "window <url>", or "no url" when the action has no request.
    asked.push_back((action.hasTargetFrame ? "frame " : "window ") +
                    (action.request ? action.request->url : std::string("no url")));
    types.push_back(action.navigationType);
    if (action.hasTargetFrame) {
      decision(NavigationPolicy::allow);
    } else {
      // Left unanswered; the navigation stays pending until the test calls this decision.
      held.push_back(decision);
    }
  }
};

class WebViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The script and handler go into the configuration before the web view is built from it.
    config.userContentController->addUserScript({"height()", UserScriptInjectionTime::atDocumentEnd, true});
    config.userContentController->addScriptMessageHandler(reader, "sizeNotification");
    webView = std::make_shared<WebView>(Rect(), config);
    webView->navigationDelegate = policy;
  }
  WebViewConfiguration config;
  std::shared_ptr<SizeReader> reader = std::make_shared<SizeReader>();
  std::shared_ptr<Policy> policy = std::make_shared<Policy>();
  std::shared_ptr<WebView> webView;
};

TEST_F(WebViewTest, ScriptMessagesReachTheHandlerOfTheirName) {
  EXPECT_TRUE(
      drivers::deliverScriptMessage(*webView, "sizeNotification", {{"height", 120}, {"content", "<p>"}}));
  // No handler is registered under this name, so delivery reports false.
  EXPECT_FALSE(drivers::deliverScriptMessage(*webView, "other", nlohmann::json::object()));
  ASSERT_EQ(reader->bodies.size(), 1u);
  EXPECT_EQ(reader->bodies[0]["height"], 120);
  EXPECT_EQ(webView->configuration().userContentController->userScripts().size(), 1u);
}

TEST_F(WebViewTest, AHandlerIsNotKeptAliveByTheWebView) {
  std::weak_ptr<SizeReader> watch = reader;
  // Dropping the test's only reference frees the handler, showing the web view does not own it;
  // delivery then finds no one to receive it.
  reader.reset();
  EXPECT_TRUE(watch.expired());
  EXPECT_FALSE(drivers::deliverScriptMessage(*webView, "sizeNotification", nlohmann::json::object()));
}

TEST_F(WebViewTest, LoadsAskTheDelegateAndTheAllowedPageShows) {
  webView->load(*URLRequest::make("about:blank"));
  // An HTML load also asks the delegate, using the base URL as the request URL; both loads are
  // recorded, and the last allowed one is the current page.
  webView->loadHTMLString("<p>answer</p>", "file:///bundle/StyleSheet.css");
  EXPECT_EQ(policy->asked,
            (std::vector<std::string>{"frame about:blank", "frame file:///bundle/StyleSheet.css"}));
  ASSERT_TRUE(webView->currentPage());
  EXPECT_EQ(webView->currentPage()->html, "<p>answer</p>");
  EXPECT_EQ(webView->loadRequests().size(), 2u);
}

TEST_F(WebViewTest, EachNavigationIsAnsweredOnce) {
  auto inFrame = drivers::activateLink(*webView, "https://example.com/in", false);
  EXPECT_EQ(inFrame.answer(), NavigationPolicy::allow);
  EXPECT_EQ(webView->currentPage()->url, "https://example.com/in");

  auto newWindow = drivers::activateLink(*webView, "https://example.com/out", true);
  // Held by Policy, so there is no answer yet and one navigation stays pending.
  EXPECT_FALSE(newWindow.answer());
  EXPECT_EQ(webView->pendingNavigationCount(), 1u);
  ASSERT_EQ(policy->held.size(), 1u);
  policy->held.at(0)(NavigationPolicy::allow);
  policy->held.at(0)(NavigationPolicy::cancel);  // a second answer is ignored
  EXPECT_EQ(newWindow.answer(), NavigationPolicy::allow);
  EXPECT_EQ(webView->pendingNavigationCount(), 0u);
  EXPECT_EQ(webView->currentPage()->url, "https://example.com/in") << "a new window opens nothing here";
}

TEST_F(WebViewTest, WithoutADelegateEveryNavigationIsAllowed) {
  webView->navigationDelegate.reset();
  EXPECT_EQ(drivers::activateLink(*webView, "https://example.com", false).answer(), NavigationPolicy::allow);
  // With no delegate, even an unparsable URL opening a new window is allowed.
  EXPECT_EQ(drivers::activateLink(*webView, "not a url", true).answer(), NavigationPolicy::allow);
}

TEST_F(WebViewTest, PageScriptsCanBeSwitchedOffWhileInjectedScriptsStillRunAndPost) {
  EXPECT_TRUE(webView->configuration().allowsContentJavaScript) << "on unless switched off";
  // The copy reaches the same content controller, so the new view sees the one user script and
  // posts to the same reader.
  WebViewConfiguration quiet = config;
  quiet.allowsContentJavaScript = false;
  auto guarded = std::make_shared<WebView>(Rect(), quiet);
  EXPECT_FALSE(guarded->configuration().allowsContentJavaScript);
  EXPECT_EQ(guarded->configuration().userContentController->userScripts().size(), 1u);
  guarded->loadHTMLString("<p>x</p>", std::nullopt);
  // Switching page scripts off does not stop injected scripts from posting; the reader still
  // receives this message.
  EXPECT_TRUE(drivers::deliverScriptMessage(*guarded, "sizeNotification", {{"height", 10}}));
  EXPECT_EQ(reader->bodies.size(), 1u);
}

TEST_F(WebViewTest, AMessageNamesItsWebViewAndTheLoadOfThePageThatPostedIt) {
  // Two web views share one content controller: the message tells them apart.
  auto other = std::make_shared<WebView>(Rect(), config);
  // Each load returns an identifier that grows with every load.
  const auto first = webView->loadHTMLString("<p>one</p>", std::nullopt);
  const auto second = webView->loadHTMLString("<p>two</p>", std::nullopt);
  other->loadHTMLString("<p>three</p>", std::nullopt);
  EXPECT_LT(first, second);
  EXPECT_EQ(webView->currentPage()->loadIdentifier, second);

  drivers::deliverScriptMessage(*webView, "sizeNotification", {{"height", 1}});
  drivers::deliverScriptMessage(*other, "sizeNotification", {{"height", 2}});
  // Passing `first` marks the message as coming from the earlier page, so it keeps that identifier
  // even though `second` is now current.
  drivers::deliverScriptMessage(*webView, "sizeNotification", {{"height", 3}}, first);  // late, from page one
  ASSERT_EQ(reader->messages.size(), 3u);
  EXPECT_EQ(reader->messages[0].webView.lock(), webView);
  EXPECT_EQ(reader->messages[0].loadIdentifier, second);
  EXPECT_EQ(reader->messages[1].webView.lock(), other);
  EXPECT_EQ(reader->messages[2].webView.lock(), webView);
  EXPECT_EQ(reader->messages[2].loadIdentifier, first);
}

TEST_F(WebViewTest, APageNavigatingByItselfIsNoLinkTapAndAsksLikeAnyNavigation) {
  auto refresh = drivers::navigatePage(*webView, "https://example.com/refresh", false);
  auto popup = drivers::navigatePage(*webView, "https://example.com/popup", true);
  drivers::activateLink(*webView, "https://example.com/tapped", false);
  EXPECT_EQ(policy->asked,
            (std::vector<std::string>{"frame https://example.com/refresh", "window https://example.com/popup",
                                      "frame https://example.com/tapped"}));
  // A page navigating by itself is reported as type other; only the driver's link activation is
  // linkActivated.
  EXPECT_EQ(policy->types, (std::vector<NavigationType>{NavigationType::other, NavigationType::other,
                                                        NavigationType::linkActivated}));
  EXPECT_EQ(refresh.answer(), NavigationPolicy::allow);
  EXPECT_FALSE(popup.answer()) << "held by the delegate";
  ASSERT_EQ(policy->held.size(), 1u);
  policy->held.at(0)(NavigationPolicy::cancel);
  EXPECT_EQ(popup.answer(), NavigationPolicy::cancel);
}

}  // namespace
}  // namespace tarvik::platform
