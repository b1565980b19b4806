#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "network/AnalyticsManager.h"
#include "network/FAQ.h"
#include "network/NetworkTestSupport.h"
#include "support/Base64Decode.h"
#include "support/LoopbackService.h"
#include "tarvik/drivers/Drivers.h"
#include "tarvik/platform/WebView.h"

namespace tarvik::views::testing {

// The load identity the page's header carries; empty when the page shows none.
inline std::string loadIdentityOf(const platform::WebView& webView) {
  const auto& page = webView.currentPage();
  if (!page || !page->html) return {};
  static const std::regex marker(R"re(<meta name="tarvik-load" content="([^"]*)">)re");
  std::smatch found;
  return std::regex_search(*page->html, found, marker) ? found[1].str() : std::string();
}

// What the page's height script posts: its body's height, whether at the load, what the page has found of
// whether its height follows its view's (nothing while it has not found out), and its load identity.
inline bool pagePostsHeight(platform::WebView& webView, double height, bool justLoaded,
                            std::optional<bool> followsView = std::nullopt) {
  return drivers::deliverScriptMessage(
      webView, "sizeNotification",
      {{"justLoaded", justLoaded},
       {"height", height},
       {"load", loadIdentityOf(webView)},
       {"followsView", followsView ? nlohmann::json(*followsView) : nullptr}});
}

// Once the page has loaded.
inline bool pageReportsHeight(platform::WebView& webView, double height) {
  return pagePostsHeight(webView, height, true);
}

// When the page's height changed after it loaded, or it found whether its height follows its view's.
inline bool pageReportsChange(platform::WebView& webView, double height,
                              std::optional<bool> followsView = std::nullopt) {
  return pagePostsHeight(webView, height, false, followsView);
}

// The analytics events the service received, in order: name and extra metadata.
struct ReceivedEvent {
  std::string name;
  nlohmann::json metadata;
};

inline std::vector<ReceivedEvent> eventsReceived(const support::LoopbackService& service) {
  std::vector<ReceivedEvent> events;
  for (const auto& request : service.requests()) {
    if (request.path != "/v1/pixels/track") continue;
    const auto decoded = support::base64Decode(request.queryValue("metadata").value_or(""));
    events.push_back({request.queryValue("event").value_or(""),
                      nlohmann::json::parse(decoded.value_or("null"), nullptr, false)});
  }
  return events;
}

inline std::vector<std::string> eventNames(const support::LoopbackService& service) {
  std::vector<std::string> names;
  for (const auto& event : eventsReceived(service)) names.push_back(event.name);
  return names;
}

// Waits until the service has received `count` events. They are fire and forget, one connection each:
// those sent together arrive in any order, so a test waits for every event it then reads.
inline bool waitForEvents(const support::LoopbackService& service, std::size_t count) {
  return platform::MainQueue::main().waitUntil([&] { return eventNames(service).size() >= count; },
                                               network::testing::kAnswerWait);
}

}  // namespace tarvik::views::testing
