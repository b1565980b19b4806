#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace tarvik::platform {

// Opening URLs outside the app (the settings page, a phone number, a web link). The host decides what
// can be opened and what opening does; every request is recorded.
class Application {
 public:
  static constexpr const char* kOpenSettingsURLString = "app-settings:";

  [[nodiscard]] static Application& shared();

  [[nodiscard]] bool canOpenURL(const std::string& url) const;
  // Opens the URL; the completion hears whether it worked, on the main queue.
  void open(const std::string& url, std::function<void(bool)> completion = {});

  // Host hooks. By default every URL with a scheme can be opened and opening succeeds.
  void setCanOpenHandler(std::function<bool(const std::string&)> handler);
  void setOpenHandler(std::function<bool(const std::string&)> handler);
  [[nodiscard]] std::vector<std::string> openedURLs() const;
  void reset();

 private:
  mutable std::mutex mutex_;
  std::function<bool(const std::string&)> canOpen_;
  std::function<bool(const std::string&)> open_;
  std::vector<std::string> opened_;
};

}  // namespace tarvik::platform
