#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tarvik/platform/WebView.h"
#include "tarvik/drivers/Drivers.h"

namespace tarvik::platform {
namespace {

struct SizeReader : ScriptMessageHandler {
  std::vector<nlohmann::json> bodies;
  void didReceiveScriptMessage(UserContentController&, const ScriptMessage& message) override {
    bodies.push_back(message.body);
  }
};

// Answers in-frame navigations at once and keeps new-window ones for the test to answer.
struct Policy : NavigationDelegate {
  std::vector<std::string> asked;
  std::vector<PolicyDecision> held;
  void decidePolicyFor(WebView&, const NavigationAction& action, PolicyDecision decision) override {
    asked.push_back((action.hasTargetFrame ? "frame " : "window ") +
                    (action.request ? action.request->url : std::string("no url")));
    if (action.hasTargetFrame) {
      decision(NavigationPolicy::allow);
    } else {
      held.push_back(decision);
    }
  }
};

class WebViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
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
  EXPECT_FALSE(drivers::deliverScriptMessage(*webView, "other", nlohmann::json::object()));
  ASSERT_EQ(reader->bodies.size(), 1u);
  EXPECT_EQ(reader->bodies[0]["height"], 120);
  EXPECT_EQ(webView->configuration().userContentController->userScripts().size(), 1u);
}

TEST_F(WebViewTest, AHandlerIsNotKeptAliveByTheWebView) {
  std::weak_ptr<SizeReader> watch = reader;
  reader.reset();
  EXPECT_TRUE(watch.expired());
  EXPECT_FALSE(drivers::deliverScriptMessage(*webView, "sizeNotification", nlohmann::json::object()));
}

TEST_F(WebViewTest, LoadsAskTheDelegateAndTheAllowedPageShows) {
  webView->load(*URLRequest::make("about:blank"));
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
  EXPECT_FALSE(newWindow.answer());
  EXPECT_EQ(webView->pendingNavigationCount(), 1u);
  policy->held.at(0)(NavigationPolicy::allow);
  policy->held.at(0)(NavigationPolicy::cancel);  // a second answer is ignored
  EXPECT_EQ(newWindow.answer(), NavigationPolicy::allow);
  EXPECT_EQ(webView->pendingNavigationCount(), 0u);
  EXPECT_EQ(webView->currentPage()->url, "https://example.com/in") << "a new window opens nothing here";
}

TEST_F(WebViewTest, WithoutADelegateEveryNavigationIsAllowed) {
  webView->navigationDelegate.reset();
  EXPECT_EQ(drivers::activateLink(*webView, "https://example.com", false).answer(), NavigationPolicy::allow);
  EXPECT_EQ(drivers::activateLink(*webView, "not a url", true).answer(), NavigationPolicy::allow);
}

}  // namespace
}  // namespace tarvik::platform
