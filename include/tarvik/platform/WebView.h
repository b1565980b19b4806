#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tarvik/platform/ScrollView.h"
#include "tarvik/platform/URLRequest.h"
#include "tarvik/platform/UserContentController.h"
#include "tarvik/platform/View.h"

namespace tarvik::platform {

class WebView;

struct WebViewConfiguration {
  std::shared_ptr<UserContentController> userContentController = std::make_shared<UserContentController>();
  // Off: the page's own scripts (script elements, event attributes, javascript: URLs) do not run; the
  // user scripts of the content controller still do, and can still post messages.
  bool allowsContentJavaScript = true;
};

// A person's tap on a link, or anything else: the app's own loads and the page navigating by itself
// (a refresh, a script).
enum class NavigationType { linkActivated, other };
enum class NavigationPolicy { allow, cancel };

// A navigation the page (or code) asks for. Without a target frame it asks for a new window.
struct NavigationAction {
  std::optional<URLRequest> request;
  NavigationType navigationType = NavigationType::other;
  bool hasTargetFrame = true;
};

// The answer to one navigation. Only the first answer counts; later ones are ignored.
class PolicyDecision {
 public:
  void operator()(NavigationPolicy policy) const;
  [[nodiscard]] std::optional<NavigationPolicy> answer() const;

 private:
  friend class WebView;
  struct State {
    std::optional<NavigationPolicy> policy;
    std::function<void(NavigationPolicy)> apply;
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

class NavigationDelegate {
 public:
  virtual ~NavigationDelegate() = default;
  // Must answer exactly once, now or later; without a delegate every navigation is allowed.
  virtual void decidePolicyFor(WebView& webView, const NavigationAction& action, PolicyDecision decision) = 0;
};

// A web view with no engine: it records what it is asked to load and the page it shows, keeps its
// configuration's user scripts and message handlers, and lets a driver act for the page: deliver the
// script messages the page would post and activate its links. Every load and every link asks the
// navigation delegate; an allowed navigation in the frame becomes the page shown, an allowed new-window
// navigation opens nothing here.
//
// Mapping it onto a host's own engine (one engine view per WebView):
// - Loads. loadHTMLString() and load() return the load's identifier (1, 2, ... per web view); keep it with
//   the page that load brings. Without a base URL an HTML page resolves nothing against the app's files.
//   With allowsContentJavaScript off, the page's own scripts do not run; the user scripts still do.
// - User scripts (UserContentController.h). Inject every script of the configuration's content controller
//   into every page loaded, in the order added: atDocumentEnd once the document is parsed and before its
//   load event (where DOMContentLoaded fires), atDocumentStart before any of the page's content; in the
//   main frame only when forMainFrameOnly. A script world of their own, where the engine has one, is best.
// - Messages. For each handler name registered, give the page `window.webkit.messageHandlers.<name>` with
//   a `postMessage(body)` method. Each posted body, as JSON, goes on the main thread to the content
//   controller's deliver() in a ScriptMessage naming the handler, the frame kind, this WebView and the
//   identifier of the load whose page posted it. A message whose load is not known carries none; the
//   library's rows then ignore it.
// - Navigation. Before any navigation happens (the app's own loads included, and a page's new-window
//   requests), ask navigationDelegate->decidePolicyFor() with the request, linkActivated for a person's
//   tap on a link (other for everything else), and hasTargetFrame false for a new window; go on only when
//   the answer is allow. A cancelled navigation leaves the page as it is. The answer may come later; only
//   the first counts. Without a delegate, allow. The review screen allows only each row's own loads and
//   cancels everything else; a person's http(s) link opens through Application::open() instead.
//
// The solution rows of the review screen register the handler "sizeNotification". Their pages post
// {justLoaded, height, load}: justLoaded true at the page's load event and false for each later change of
// height (at most one a frame), height the page content's height in CSS pixels (one pixel is one point:
// the page's viewport is the device width at scale 1), and load the load identity text the page's header
// names (<meta name="tarvik-load">). A row takes the height only from its own web view, from its current
// load (the ScriptMessage's identifier) and with that load's identity.
class WebView : public View {
 public:
  WebView(Rect frame, WebViewConfiguration configuration);

  [[nodiscard]] const WebViewConfiguration& configuration() const { return configuration_; }
  std::weak_ptr<NavigationDelegate> navigationDelegate;
  // The page's own scrolling.
  [[nodiscard]] const std::shared_ptr<ScrollView>& scrollView();

  // Each load gets the next load identifier (from 1), returned here; the page it brings keeps it.
  std::uint64_t loadHTMLString(const std::string& html, const std::optional<std::string>& baseURL);
  std::uint64_t load(const URLRequest& request);

  struct Page {
    std::optional<std::string> html;
    std::optional<std::string> url;  // the request's URL, or the base URL of an HTML page
    std::uint64_t loadIdentifier = 0;
    friend bool operator==(const Page&, const Page&) = default;
  };
  // Every load asked for, in order, and the page showing now (the last allowed one).
  [[nodiscard]] const std::vector<Page>& loadRequests() const { return requests_; }
  [[nodiscard]] const std::optional<Page>& currentPage() const { return current_; }

  // For drivers: the page showing now posts a message (which names this web view and the page's load);
  // a page of an earlier load posts one that arrives late; a person activates a link of the page; the
  // page navigates by itself. The returned decision holds the delegate's answer once it has given one.
  bool deliverScriptMessage(const std::string& name, const nlohmann::json& body, bool isMainFrame = true);
  bool deliverScriptMessage(const std::string& name, const nlohmann::json& body,
                            std::optional<std::uint64_t> fromLoad);
  PolicyDecision activateLink(const std::string& url, bool opensNewWindow);
  PolicyDecision navigateByItself(const std::string& url, bool opensNewWindow);
  // Navigations whose answer has not come yet.
  [[nodiscard]] std::size_t pendingNavigationCount() const;

  [[nodiscard]] std::string kindName() const override { return "WebView"; }
  [[nodiscard]] std::string describeState() const override;

 private:
  PolicyDecision navigate(Page page, const NavigationAction& action);
  std::uint64_t startLoad(Page page, const NavigationAction& action);

  WebViewConfiguration configuration_;
  std::shared_ptr<ScrollView> scrollView_;
  std::vector<Page> requests_;
  std::optional<Page> current_;
  std::vector<PolicyDecision> decisions_;
  std::uint64_t loads_ = 0;
};

}  // namespace tarvik::platform
