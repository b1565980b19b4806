/*
 * Answers URL queries through handlers a caller can install, and records every URL passed to open.
 * A mutex guards the handlers and the record, but handlers are copied out and called unlocked.
 * open reports its result later on the main queue.
 */
#include "tarvik/platform/Application.h"

#include "tarvik/platform/MainQueue.h"

namespace tarvik::platform {

Application& Application::shared() {
  static Application application;
  return application;
}

bool Application::canOpenURL(const std::string& url) const {
  std::function<bool(const std::string&)> handler;
  {
    std::lock_guard lock(mutex_);
    handler = canOpen_;
  }
  // With no handler, any string holding a colon counts as openable: "mailto:x" is, "example" is
  // not.
  if (handler) return handler(url);
  return url.find(':') != std::string::npos;
}

void Application::open(const std::string& url, std::function<void(bool)> completion) {
  std::function<bool(const std::string&)> handler;
  {
    std::lock_guard lock(mutex_);
    opened_.push_back(url);
    handler = open_;
  }
  // This runs after the lock is released, since canOpenURL takes the same mutex.
  const bool success = handler ? handler(url) : canOpenURL(url);
  if (completion)
    MainQueue::main().async([completion = std::move(completion), success] { completion(success); });
}

void Application::setCanOpenHandler(std::function<bool(const std::string&)> handler) {
  std::lock_guard lock(mutex_);
  canOpen_ = std::move(handler);
}

void Application::setOpenHandler(std::function<bool(const std::string&)> handler) {
  std::lock_guard lock(mutex_);
  open_ = std::move(handler);
}

std::vector<std::string> Application::openedURLs() const {
  std::lock_guard lock(mutex_);
  return opened_;
}

void Application::reset() {
  std::lock_guard lock(mutex_);
  canOpen_ = nullptr;
  open_ = nullptr;
  opened_.clear();
}

}  // namespace tarvik::platform
