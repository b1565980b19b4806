#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace tarvik::platform {

class UserContentController;
class WebView;

// When a script runs in each page: before the page's own content, or once the document is parsed and
// before its load event.
enum class UserScriptInjectionTime { atDocumentStart, atDocumentEnd };

// A script the web view injects into every page it loads (WebView.h says how a host engine does it).
struct UserScript {
  std::string source;
  UserScriptInjectionTime injectionTime = UserScriptInjectionTime::atDocumentEnd;
  bool forMainFrameOnly = true;
};

// A message a page posted to a named handler (window.webkit.messageHandlers.<name>.postMessage(body)),
// with the web view it came from and the load of the page that posted it: the identifier that web view's
// loadHTMLString() or load() returned for that page (nothing when unknown). One content controller may
// serve several web views: the sender tells them apart.
struct ScriptMessage {
  std::string name;
  nlohmann::json body;
  bool isMainFrame = true;
  std::weak_ptr<WebView> webView;
  std::optional<std::uint64_t> loadIdentifier;
};

class ScriptMessageHandler {
 public:
  virtual ~ScriptMessageHandler() = default;
  virtual void didReceiveScriptMessage(UserContentController& controller, const ScriptMessage& message) = 0;
};

// The scripts a web view injects into its pages and the handlers their messages go to. A handler is held
// weakly: the object that owns the web view is usually its handler, and a strong hold would keep both
// alive for ever.
class UserContentController {
 public:
  void addUserScript(UserScript script) { scripts_.push_back(std::move(script)); }
  [[nodiscard]] const std::vector<UserScript>& userScripts() const { return scripts_; }

  void addScriptMessageHandler(const std::shared_ptr<ScriptMessageHandler>& handler,
                               const std::string& name) {
    handlers_[name] = handler;
  }
  void removeScriptMessageHandler(const std::string& name) { handlers_.erase(name); }
  [[nodiscard]] std::shared_ptr<ScriptMessageHandler> handler(const std::string& name) const;

  // Hands the message to the handler registered under its name. False when there is none (or it is gone).
  bool deliver(const ScriptMessage& message);

 private:
  std::vector<UserScript> scripts_;
  std::map<std::string, std::weak_ptr<ScriptMessageHandler>> handlers_;
};

}  // namespace tarvik::platform
