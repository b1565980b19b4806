#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>

namespace tarvik::support {

// Debian's Chromium (scripts/install-deps.sh installs it) or one of the usual other places; nothing when
// there is none.
[[nodiscard]] std::optional<std::filesystem::path> findChromium();

// A headless Chromium showing one address until destroyed. No process of it outlives this process, however
// the browser or this process ends. It runs in a process group of its own, so that its helper processes end
// with it: once its main process has ended (it is found so, or the browser is destroyed), so does what is
// left of the group. The group's leader is a watchdog, a shell that waits on a pipe only this process can
// write to and kills the group when the pipe closes: when this process ends, even without running a
// destructor (a sanitizer's abort, SIGKILL).
class HeadlessChromium {
 public:
  HeadlessChromium(const std::filesystem::path& chromium, const std::filesystem::path& profile,
                   const std::string& url, int width, int height);
  ~HeadlessChromium();
  HeadlessChromium(const HeadlessChromium&) = delete;
  HeadlessChromium& operator=(const HeadlessChromium&) = delete;

  [[nodiscard]] bool started() const { return group_ > 0; }
  // Whether the browser is still running; once it is not, no process of its group is left.
  [[nodiscard]] bool running();
  // The browser's main process until it is found ended, then -1.
  [[nodiscard]] pid_t mainProcess() const { return pid_; }
  // The group the browser and its helpers run in; -1 when it did not start.
  [[nodiscard]] pid_t processGroup() const { return group_; }

 private:
  // Kills what is left of the group and reaps the main process and the watchdog.
  void endGroup();

  pid_t pid_ = -1;
  // The group's id is the watchdog's pid: until the watchdog is reaped, no other group can take it, so the
  // group is signalled only before then.
  pid_t watchdog_ = -1;
  pid_t group_ = -1;
  int watchdogPipe_ = -1;  // the write end, the one end the watchdog waits on
};

}  // namespace tarvik::support
