/*
 * Keeps photo authorization state and a table of assets behind one mutex. requestAuthorization
 * either answers at once from a preset answer or queues the handler until answerPendingRequests.
 * Both routes go through answer, which records the status and then calls the handlers on a
 * separate thread that it joins. assetFilename tells an unknown asset apart from a known one that
 * has no filename.
 */
#include "tarvik/platform/PhotoLibrary.h"

#include <thread>

namespace tarvik::platform {

PhotoLibrary& PhotoLibrary::shared() {
  static PhotoLibrary library;
  return library;
}

PhotoAuthorizationStatus PhotoLibrary::authorizationStatus() const {
  std::lock_guard lock(mutex_);
  return status_;
}

void PhotoLibrary::setAuthorizationStatus(PhotoAuthorizationStatus status) {
  std::lock_guard lock(mutex_);
  status_ = status;
}

void PhotoLibrary::requestAuthorization(AuthorizationHandler handler) {
  std::optional<PhotoAuthorizationStatus> now;
  {
    std::lock_guard lock(mutex_);
    // Without a preset answer the handler waits, and the status stays as it is.
    if (!answer_) {
      pending_.push_back(std::move(handler));
      return;
    }
    now = answer_;
  }
  // Answered after the lock is released, because answer takes the same lock itself.
  answer({std::move(handler)}, *now);
}

void PhotoLibrary::setRequestAnswer(std::optional<PhotoAuthorizationStatus> answer) {
  std::lock_guard lock(mutex_);
  answer_ = answer;
}

void PhotoLibrary::answerPendingRequests(PhotoAuthorizationStatus status) {
  std::vector<AuthorizationHandler> waiting;
  {
    std::lock_guard lock(mutex_);
    // Swapped out, so handlers queued while these run wait for the next call.
    waiting.swap(pending_);
  }
  answer(std::move(waiting), status);
}

void PhotoLibrary::answer(std::vector<AuthorizationHandler> handlers, PhotoAuthorizationStatus status) {
  {
    std::lock_guard lock(mutex_);
    // The status is stored before any handler runs, so a handler that reads authorizationStatus
    // sees the answer.
    status_ = status;
  }
  // The answer comes on another thread, as on the platform (handlers move it to the main queue); the
  // caller waits for that thread, so that the order of events stays the same from run to run.
  std::thread([handlers = std::move(handlers), status] {
    for (const auto& handler : handlers) handler(status);
  }).join();
}

std::size_t PhotoLibrary::pendingRequestCount() const {
  std::lock_guard lock(mutex_);
  return pending_.size();
}

void PhotoLibrary::addAsset(const std::string& referenceURL, std::optional<std::string> filename) {
  std::lock_guard lock(mutex_);
  assets_[referenceURL] = std::move(filename);
}

std::optional<std::optional<std::string>> PhotoLibrary::assetFilename(const std::string& referenceURL) const {
  std::lock_guard lock(mutex_);
  auto it = assets_.find(referenceURL);
  // The outer empty value means an unknown reference. An inner empty value means a known asset
  // with no filename.
  if (it == assets_.end()) return std::nullopt;
  return it->second;
}

void PhotoLibrary::reset() {
  std::lock_guard lock(mutex_);
  status_ = PhotoAuthorizationStatus::notDetermined;
  answer_.reset();
  pending_.clear();
  assets_.clear();
}

}  // namespace tarvik::platform
