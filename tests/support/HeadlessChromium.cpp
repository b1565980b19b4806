#include "support/HeadlessChromium.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <system_error>
#include <thread>
#include <vector>

extern char** environ;

namespace tarvik::support {

namespace fs = std::filesystem;

namespace {

// Waits for the child to end and reaps it.
void reap(pid_t child) {
  while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
  }
}

// Starts `arguments` in process group `group` (0: a new one it leads), its stdin from `input` (-1:
// /dev/null) and its output to /dev/null; -1 when it could not be started.
pid_t spawn(std::vector<std::string> arguments, int input, pid_t group) {
  std::vector<char*> argv;
  for (auto& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  if (input < 0) {
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  } else {
    posix_spawn_file_actions_adddup2(&files, input, STDIN_FILENO);
  }
  posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
  posix_spawnattr_setpgroup(&attributes, group);
  pid_t pid = -1;
  if (posix_spawn(&pid, argv[0], &files, &attributes, argv.data(), environ) != 0) pid = -1;
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&files);
  return pid;
}

// The watchdog ignores the SIGTERM that asks the browser to end, so that it guards the group until the group
// is killed. A closed pipe reads as the end of input; it kills its own group ("0"), whose id it holds alive.
const char* const kWatchdog = "trap '' TERM; read line; kill -s KILL 0";

}  // namespace

std::optional<fs::path> findChromium() {
  for (const char* name : {"chromium", "chromium-browser"}) {
    for (const char* folder : {"/usr/bin", "/usr/local/bin", "/snap/bin"}) {
      const fs::path candidate = fs::path(folder) / name;
      std::error_code error;
      if (fs::is_regular_file(candidate, error)) return candidate;
    }
  }
  return std::nullopt;
}

HeadlessChromium::HeadlessChromium(const fs::path& chromium, const fs::path& profile, const std::string& url,
                                   int width, int height) {
  // Both ends close on exec: no process started from here holds the pipe open, Chromium and the watchdog
  // included (the watchdog reads a copy of the read end as its stdin).
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) return;
  watchdog_ = spawn({"/bin/sh", "-c", kWatchdog}, ends[0], 0);
  close(ends[0]);
  if (watchdog_ <= 0) {
    close(ends[1]);
    return;
  }
  watchdogPipe_ = ends[1];
  group_ = watchdog_;
  pid_ = spawn({chromium.string(), "--headless", "--disable-gpu", "--no-sandbox", "--no-first-run",
                "--disable-background-networking", "--disable-component-update", "--disable-sync",
                // A headless window counts as hidden after a while, and a hidden page renders no frames.
                "--disable-renderer-backgrounding", "--disable-background-timer-throttling",
                "--disable-backgrounding-occluded-windows",
                // Headless Chromium loads lazy images at once unless told to behave as a browser does.
                "--blink-settings=lazyLoadEnabled=true",
                // Scrollbars take no room, as in a mobile web view: text wraps alike whatever the height.
                "--hide-scrollbars", "--user-data-dir=" + profile.string(),
                "--window-size=" + std::to_string(width) + "," + std::to_string(height), url},
               -1, group_);
  if (pid_ <= 0) {
    endGroup();
    group_ = -1;
  }
}

HeadlessChromium::~HeadlessChromium() {
  if (watchdog_ <= 0) return;  // never started, or already ended
  if (pid_ > 0) {
    kill(-group_, SIGTERM);
    for (int waited = 0; waited < 100; ++waited) {
      if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
        pid_ = -1;
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
  }
  endGroup();  // helpers that outlived the browser, or a browser that would not end
}

bool HeadlessChromium::running() {
  if (pid_ <= 0) return false;
  if (waitpid(pid_, nullptr, WNOHANG) != pid_) return true;
  pid_ = -1;
  endGroup();  // its helpers go with it
  return false;
}

void HeadlessChromium::endGroup() {
  if (watchdog_ <= 0) return;
  kill(-group_, SIGKILL);
  if (pid_ > 0) reap(pid_);
  pid_ = -1;
  reap(watchdog_);  // the last use of the group's id
  watchdog_ = -1;
  close(watchdogPipe_);
  watchdogPipe_ = -1;
}

}  // namespace tarvik::support
