/*
 * Models a web view's loading and navigation decisions without a renderer. Every load or link
 * becomes a navigation with a PolicyDecision, whose shared state records the first answer.
 * Allowing a navigation that targets this frame makes its page current. Script messages go through
 * the configuration's user content controller, stamped with the current page's load identifier so
 * a receiver can tell which load sent them.
 */
#include "tarvik/platform/WebView.h"

#include <algorithm>
#include <iostream>

namespace tarvik::platform {

void PolicyDecision::operator()(NavigationPolicy policy) const {
  // Only the first answer counts; later ones are warned about and dropped.
  if (state_->policy) {
    std::cout << "Warning: a navigation was answered more than once; the first answer stands" << std::endl;
    return;
  }
  state_->policy = policy;
  // exchange empties apply before it runs, so apply runs at most once.
  if (auto apply = std::exchange(state_->apply, nullptr)) apply(policy);
}

std::optional<NavigationPolicy> PolicyDecision::answer() const {
  return state_->policy;
}

WebView::WebView(Rect frame, WebViewConfiguration configuration)
    : View(frame), configuration_(std::move(configuration)) {
  // A configuration without a controller gets its own, so message delivery always finds one.
  if (!configuration_.userContentController) {
    configuration_.userContentController = std::make_shared<UserContentController>();
  }
}

const std::shared_ptr<ScrollView>& WebView::scrollView() {
  if (!scrollView_) {
    // Made on first use at the bounds of that moment, and added as a subview.
    scrollView_ = std::make_shared<ScrollView>(bounds());
    addSubview(scrollView_);
  }
  return scrollView_;
}

std::uint64_t WebView::loadHTMLString(const std::string& html, const std::optional<std::string>& baseURL) {
  // A base URL that URLRequest::make rejects leaves the action without a request, but the page
  // still loads.
  return startLoad(Page{html, baseURL}, NavigationAction{baseURL ? URLRequest::make(*baseURL) : std::nullopt,
                                                         NavigationType::other, true});
}

std::uint64_t WebView::load(const URLRequest& request) {
  return startLoad(Page{std::nullopt, request.url}, NavigationAction{request, NavigationType::other, true});
}

std::uint64_t WebView::startLoad(Page page, const NavigationAction& action) {
  // Each load takes the next identifier, starting at 1. Link navigations draw from the same
  // counter.
  page.loadIdentifier = ++loads_;
  navigate(std::move(page), action);
  return loads_;
}

PolicyDecision WebView::navigate(Page page, const NavigationAction& action) {
  auto keep = shared_from_this();
  // Only navigations that target this frame are recorded; one for a new window is not.
  if (action.hasTargetFrame) requests_.push_back(page);
  PolicyDecision decision;
  std::weak_ptr<View> weakSelf = weak_from_this();
  const bool inFrame = action.hasTargetFrame;
  // Holds the view weakly, so an answer given after the view is freed changes nothing.
  decision.state_->apply = [weakSelf, page, inFrame](NavigationPolicy policy) {
    auto self = std::static_pointer_cast<WebView>(weakSelf.lock());
    if (self && inFrame && policy == NavigationPolicy::allow) self->current_ = page;
  };
  // Answered decisions are pruned on each navigation, so the list holds the new one and those
  // still waiting.
  std::erase_if(decisions_, [](const auto& earlier) { return earlier.answer().has_value(); });
  decisions_.push_back(decision);
  if (auto delegate = navigationDelegate.lock()) {
    delegate->decidePolicyFor(*this, action, decision);
  } else {
    // With no delegate, the navigation is allowed at once.
    decision(NavigationPolicy::allow);
  }
  return decision;
}

bool WebView::deliverScriptMessage(const std::string& name, const nlohmann::json& body, bool isMainFrame) {
  auto keep = shared_from_this();
  auto controller = configuration_.userContentController;
  // With no page current yet, the message carries no load.
  const auto fromLoad = current_ ? std::optional<std::uint64_t>(current_->loadIdentifier) : std::nullopt;
  return controller->deliver(
      ScriptMessage{name, body, isMainFrame, std::static_pointer_cast<WebView>(keep), fromLoad});
}

bool WebView::deliverScriptMessage(const std::string& name, const nlohmann::json& body,
                                   std::optional<std::uint64_t> fromLoad) {
  auto keep = shared_from_this();
  auto controller = configuration_.userContentController;
  return controller->deliver(
      ScriptMessage{name, body, true, std::static_pointer_cast<WebView>(keep), fromLoad});
}

PolicyDecision WebView::activateLink(const std::string& url, bool opensNewWindow) {
  // opensNewWindow turns off the target frame, so even an allowed answer leaves the current page
  // as it was.
  return navigate(Page{std::nullopt, url, ++loads_},
                  NavigationAction{URLRequest::make(url), NavigationType::linkActivated, !opensNewWindow});
}

PolicyDecision WebView::navigateByItself(const std::string& url, bool opensNewWindow) {
  return navigate(Page{std::nullopt, url, ++loads_},
                  NavigationAction{URLRequest::make(url), NavigationType::other, !opensNewWindow});
}

std::size_t WebView::pendingNavigationCount() const {
  return static_cast<std::size_t>(std::count_if(decisions_.begin(), decisions_.end(),
                                                [](const auto& decision) { return !decision.answer(); }));
}

std::string WebView::describeState() const {
  if (!current_) return "empty";
  // An HTML page prints with its base URL when it has one; a URL page prints just its URL, and an
  // empty string when it has none.
  if (current_->html) return "html page" + (current_->url ? " at " + *current_->url : std::string());
  return current_->url.value_or("");
}

}  // namespace tarvik::platform
