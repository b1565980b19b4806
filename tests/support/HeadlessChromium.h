#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>

namespace tarvik::support {

// Debian's Chromium (scripts/install-deps.sh installs it) or one of the usual other places; nothing when
// there is none.
[[nodiscard]] std::optional<std::filesystem::path> findChromium();

// A headless Chromium showing one address until destroyed. It runs in a process group of its own, so that
// its helper processes end with it.
class HeadlessChromium {
 public:
  HeadlessChromium(const std::filesystem::path& chromium, const std::filesystem::path& profile,
                   const std::string& url, int width, int height);
  ~HeadlessChromium();
  HeadlessChromium(const HeadlessChromium&) = delete;
  HeadlessChromium& operator=(const HeadlessChromium&) = delete;

  [[nodiscard]] bool started() const { return pid_ > 0; }
  // Whether the browser is still running.
  [[nodiscard]] bool running();

 private:
  pid_t pid_ = -1;
};

}  // namespace tarvik::support
