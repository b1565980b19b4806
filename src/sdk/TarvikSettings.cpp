#include "tarvik/TarvikSettings.h"

#include <mutex>

namespace tarvik {
namespace {

struct Values {
  std::mutex mutex;
  std::string serviceBaseURL = TarvikSettings::kDefaultServiceBaseURL;
  std::string captchaSiteKey = TarvikSettings::kDefaultCaptchaSiteKey;
  std::string captchaBaseURL = TarvikSettings::kDefaultCaptchaBaseURL;
  std::size_t maxAnswerBytes = TarvikSettings::kDefaultMaxAnswerBytes;
};

// Read by the transport's worker as well as the main thread, hence the lock.
Values& values() {
  static Values instance;
  return instance;
}

std::string read(std::string Values::*member) {
  std::lock_guard lock(values().mutex);
  return values().*member;
}

void write(std::string Values::*member, std::string value) {
  std::lock_guard lock(values().mutex);
  values().*member = std::move(value);
}

}  // namespace

std::string TarvikSettings::serviceBaseURL() {
  return read(&Values::serviceBaseURL);
}
void TarvikSettings::setServiceBaseURL(std::string url) {
  while (!url.empty() && url.back() == '/') url.pop_back();
  write(&Values::serviceBaseURL, std::move(url));
}
std::string TarvikSettings::captchaSiteKey() {
  return read(&Values::captchaSiteKey);
}
void TarvikSettings::setCaptchaSiteKey(std::string key) {
  write(&Values::captchaSiteKey, std::move(key));
}
std::string TarvikSettings::captchaBaseURL() {
  return read(&Values::captchaBaseURL);
}
void TarvikSettings::setCaptchaBaseURL(std::string url) {
  write(&Values::captchaBaseURL, std::move(url));
}

std::size_t TarvikSettings::maxAnswerBytes() {
  std::lock_guard lock(values().mutex);
  return values().maxAnswerBytes;
}
void TarvikSettings::setMaxAnswerBytes(std::size_t bytes) {
  std::lock_guard lock(values().mutex);
  values().maxAnswerBytes = bytes;
}

void TarvikSettings::reset() {
  setMaxAnswerBytes(kDefaultMaxAnswerBytes);
  write(&Values::serviceBaseURL, kDefaultServiceBaseURL);
  write(&Values::captchaSiteKey, kDefaultCaptchaSiteKey);
  write(&Values::captchaBaseURL, kDefaultCaptchaBaseURL);
}

}  // namespace tarvik
