#pragma once

#include <string>

namespace tarvik {

// Addresses and keys the library is built with. A host (or a test) may replace them before it starts the
// flow; the defaults are the production values.
class TarvikSettings {
 public:
  static constexpr const char* kDefaultServiceBaseURL = "https://api.tarvik.io";
  static constexpr const char* kDefaultCaptchaSiteKey = "6LcT4rv1kSupp0rtSDKCaptchaSiteKey-v1_000";
  static constexpr const char* kDefaultCaptchaBaseURL = "https://www.tarvik.io";

  // The support service, scheme and host (and port) without a trailing slash.
  [[nodiscard]] static std::string serviceBaseURL();
  static void setServiceBaseURL(std::string url);
  [[nodiscard]] static std::string captchaSiteKey();
  static void setCaptchaSiteKey(std::string key);
  [[nodiscard]] static std::string captchaBaseURL();
  static void setCaptchaBaseURL(std::string url);
  // Back to the built-in values.
  static void reset();
};

}  // namespace tarvik
