#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "tarvik/platform/View.h"
#include "tarvik/platform/WebView.h"

namespace tarvik::platform {

// A token, or the reason there is none.
struct CaptchaResult {
  std::optional<std::string> token;
  std::optional<std::string> error;

  [[nodiscard]] static CaptchaResult success(std::string token) { return {std::move(token), std::nullopt}; }
  [[nodiscard]] static CaptchaResult failure(std::string error) { return {std::nullopt, std::move(error)}; }
};

// The challenge a person is shown.
struct CaptchaChallenge {
  std::string siteKey;
  std::string baseURL;
  std::string endpoint;
};

// The CAPTCHA client: it loads the provider's challenge page in a web view placed on a view, and ends
// with a token or an error. Which of them is the person's doing: the host (or a test) sets the provider
// that plays the person's part; with no provider every challenge ends in an error.
class CaptchaClient : public std::enable_shared_from_this<CaptchaClient> {
 public:
  using Provider = std::function<CaptchaResult(const CaptchaChallenge&)>;
  using WebViewHook = std::function<void(const std::shared_ptr<WebView>&)>;
  static constexpr const char* kDefaultEndpoint = "default";

  // Nothing when the client cannot be made: an empty site key, or no base URL.
  [[nodiscard]] static std::shared_ptr<CaptchaClient> make(std::string siteKey,
                                                           const std::optional<std::string>& baseURL,
                                                           std::string endpoint = kDefaultEndpoint);
  static void setProvider(Provider provider);

  CaptchaClient(std::string siteKey, std::string baseURL, std::string endpoint);

  // Called with the challenge web view each time the client is about to show it.
  void configureWebView(WebViewHook hook) { hook_ = std::move(hook); }
  // Shows the challenge on `view` and hands the outcome to `completion` on the main queue. With
  // `resetOnError` a failed challenge is reset and shown once more before its outcome counts.
  void validate(View& view, bool resetOnError, std::function<void(CaptchaResult)> completion);

  [[nodiscard]] const CaptchaChallenge& challenge() const { return challenge_; }

 private:
  // Loads the challenge into the client's web view (made on first use) and places it on the view.
  void showChallenge(View& view);

  CaptchaChallenge challenge_;
  WebViewHook hook_;
  std::shared_ptr<WebView> webView_;
};

}  // namespace tarvik::platform
