/*
 * Keeps process-wide settings in one lazily created `Values` object. Every getter and setter goes
 * through `read` or `write`, which lock its mutex around a single field access. Each field starts
 * at its `kDefault` constant, and `reset` restores them all. Getters return copies, so callers
 * never hold references into the shared state.
 */
#include "tarvik/TarvikSettings.h"

#include <mutex>

namespace tarvik {
namespace {

struct Values {
  std::mutex mutex;
  std::string serviceBaseURL = TarvikSettings::kDefaultServiceBaseURL;
  std::string captchaSiteKey = TarvikSettings::kDefaultCaptchaSiteKey;
  std::string captchaBaseURL = TarvikSettings::kDefaultCaptchaBaseURL;
  double requestIdleTimeout = TarvikSettings::kDefaultRequestIdleTimeout;
  double requestTimeLimit = TarvikSettings::kDefaultRequestTimeLimit;
  std::size_t maxAnswerBytes = TarvikSettings::kDefaultMaxAnswerBytes;
};

// Read by the transport's worker as well as the main thread, hence the lock.
Values& values() {
  // The function-local static is created thread-safely on first use.
  static Values instance;
  return instance;
}

// A pointer to a member lets one template serve every field; the value is copied while the lock is
// held.
template <class T>
T read(T Values::*member) {
  std::lock_guard lock(values().mutex);
  return values().*member;
}

template <class T>
void write(T Values::*member, T value) {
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

double TarvikSettings::requestIdleTimeout() {
  return read(&Values::requestIdleTimeout);
}
void TarvikSettings::setRequestIdleTimeout(double seconds) {
  write(&Values::requestIdleTimeout, seconds);
}
double TarvikSettings::requestTimeLimit() {
  return read(&Values::requestTimeLimit);
}
void TarvikSettings::setRequestTimeLimit(double seconds) {
  write(&Values::requestTimeLimit, seconds);
}
std::size_t TarvikSettings::maxAnswerBytes() {
  return read(&Values::maxAnswerBytes);
}
void TarvikSettings::setMaxAnswerBytes(std::size_t bytes) {
  write(&Values::maxAnswerBytes, bytes);
}

// Each field is written under its own lock, so another thread reading between the writes can see
// some values reset and others not.
void TarvikSettings::reset() {
  write(&Values::serviceBaseURL, std::string(kDefaultServiceBaseURL));
  write(&Values::captchaSiteKey, std::string(kDefaultCaptchaSiteKey));
  write(&Values::captchaBaseURL, std::string(kDefaultCaptchaBaseURL));
  write(&Values::requestIdleTimeout, kDefaultRequestIdleTimeout);
  write(&Values::requestTimeLimit, kDefaultRequestTimeLimit);
  write(&Values::maxAnswerBytes, kDefaultMaxAnswerBytes);
}

}  // namespace tarvik
