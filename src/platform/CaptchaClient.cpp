/*
 * Shows a challenge page in a web view added to a host view, then asks a process-wide provider
 * function for the result on the main queue. The provider sits in one mutex-guarded setting shared
 * by every client, and it is copied out before being called. make refuses an empty site key, a
 * missing base URL, or a base URL that URLRequest cannot make a request from. validate can show
 * the challenge once more and ask again when the first answer carries an error.
 */
#include "tarvik/platform/CaptchaClient.h"

#include <mutex>

#include "tarvik/platform/MainQueue.h"
#include "tarvik/platform/URLRequest.h"

namespace tarvik::platform {
namespace {

// Holds the one provider for the whole process, with the mutex that guards reading and replacing
// it.
struct ProviderSetting {
  std::mutex mutex;
  CaptchaClient::Provider provider;
};

// The site key is the host's text and lands in a quoted attribute: as text, never as markup.
std::string attributeText(const std::string& text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      case '\'':
        escaped += "&#39;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

ProviderSetting& providerSetting() {
  static ProviderSetting setting;
  return setting;
}

CaptchaResult ask(const CaptchaChallenge& challenge) {
  CaptchaClient::Provider provider;
  {
    auto& setting = providerSetting();
    std::lock_guard lock(setting.mutex);
    provider = setting.provider;
  }
  // With no provider set, every challenge fails with an error result.
  if (!provider) return CaptchaResult::failure("no CAPTCHA provider is set");
  return provider(challenge);
}

}  // namespace

std::shared_ptr<CaptchaClient> CaptchaClient::make(std::string siteKey,
                                                   const std::optional<std::string>& baseURL,
                                                   std::string endpoint) {
  if (siteKey.empty() || !baseURL || !URLRequest::make(*baseURL)) return nullptr;
  return std::make_shared<CaptchaClient>(std::move(siteKey), *baseURL, std::move(endpoint));
}

void CaptchaClient::setProvider(Provider provider) {
  auto& setting = providerSetting();
  std::lock_guard lock(setting.mutex);
  setting.provider = std::move(provider);
}

CaptchaClient::CaptchaClient(std::string siteKey, std::string baseURL, std::string endpoint)
    : challenge_{std::move(siteKey), std::move(baseURL), std::move(endpoint)} {}

void CaptchaClient::showChallenge(View& view) {
  // The web view is made once and reused, so a repeated call reloads the same view and adds it to
  // the host view again.
  if (!webView_) webView_ = std::make_shared<WebView>(view.bounds(), WebViewConfiguration{});
  auto webView = webView_;
  webView->loadHTMLString("<html><body><div class=\"challenge\" data-sitekey=\"" +
                              attributeText(challenge_.siteKey) + "\"></div></body></html>",
                          challenge_.baseURL);
  if (hook_) hook_(webView);
  view.addSubview(webView);
}

void CaptchaClient::validate(View& view, bool resetOnError, std::function<void(CaptchaResult)> completion) {
  auto self = shared_from_this();
  // Only a weak reference to the host view is kept, so the queued work does not keep it alive. If
  // the view is gone by then, the reset skips showing the challenge but still asks again.
  std::weak_ptr<View> target = view.weak_from_this();
  showChallenge(view);
  MainQueue::main().async([self, target, resetOnError, completion = std::move(completion)] {
    auto result = ask(self->challenge_);
    if (result.error && resetOnError) {
      if (auto shown = target.lock()) self->showChallenge(*shown);  // the reset: the challenge again
      result = ask(self->challenge_);
    }
    if (completion) completion(result);
  });
}

}  // namespace tarvik::platform
