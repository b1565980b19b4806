#pragma once

#include <cstddef>
#include <string>

namespace tarvik {

// Addresses and keys the library is built with. A host (or a test) may replace them before it starts the
// flow; the defaults are the production values.
class TarvikSettings {
 public:
  static constexpr const char* kDefaultServiceBaseURL = "https://api.tarvik.io";
  static constexpr const char* kDefaultCaptchaSiteKey = "6LcT4rv1kSupp0rtSDKCaptchaSiteKey-v1_000";
  static constexpr const char* kDefaultCaptchaBaseURL = "https://www.tarvik.io";
  static constexpr double kDefaultRequestIdleTimeout = 60;
  static constexpr double kDefaultRequestTimeLimit = 30 * 60;
  // 32 MiB: far above any real answer, far below what a phone can spare.
  static constexpr std::size_t kDefaultMaxAnswerBytes = std::size_t{32} << 20;

  // The support service, scheme and host (and port) without a trailing slash.
  [[nodiscard]] static std::string serviceBaseURL();
  static void setServiceBaseURL(std::string url);
  [[nodiscard]] static std::string captchaSiteKey();
  static void setCaptchaSiteKey(std::string key);
  [[nodiscard]] static std::string captchaBaseURL();
  static void setCaptchaBaseURL(std::string url);
  // Seconds an exchange may go with nothing moving either way before it fails as timed out: a slow link
  // that keeps moving is never cut off by it.
  [[nodiscard]] static double requestIdleTimeout();
  static void setRequestIdleTimeout(double seconds);
  // Seconds an exchange may take at most, however steadily it moves (a large upload on a slow link).
  [[nodiscard]] static double requestTimeLimit();
  static void setRequestTimeLimit(double seconds);
  // The largest answer body the library takes from the service; a longer one is dropped as it arrives and
  // the call fails as an unreadable answer.
  [[nodiscard]] static std::size_t maxAnswerBytes();
  static void setMaxAnswerBytes(std::size_t bytes);
  // Back to the built-in values.
  static void reset();
};

}  // namespace tarvik
