// Nothing of a headless Chromium outlives the test that started it, however the browser or the test ends.
// Each case waits until Chromium has started helper processes, as a page shown for a while has, ends the
// browser or the test, and then finds no live process of the browser's group.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>

#include "support/HeadlessChromium.h"
#include "support/Patience.h"
#include "support/ScratchFolder.h"
#include "tarvik/platform/Uuid.h"
#include "views/ChromiumTest.h"

extern char** environ;

namespace tarvik::support {
namespace {

namespace fs = std::filesystem;

// What the file holds, or nothing where it could not be read: a process's file fails to read once the
// process has ended.
std::optional<std::string> contentsOf(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  try {
    return std::string{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  } catch (const std::ios_base::failure&) {
    return std::nullopt;
  }
}

// The live processes of that group, each with its command line, as `processes` (the kernel's process
// folder) lists them. A zombie counts as ended: it runs nothing and holds nothing but its id until whoever
// adopted it reaps it; so does a process that ends while it is read.
std::map<pid_t, std::string> liveProcessesOf(pid_t group, const fs::path& processes = "/proc") {
  std::map<pid_t, std::string> found;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(processes, error)) {
    const auto name = entry.path().filename().string();
    if (!std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isdigit(c); })) continue;
    std::string stat;
    std::getline(std::ifstream(entry.path() / "stat"), stat);
    // The command name in parentheses may hold blanks and parentheses of its own: the fields after it count.
    const auto nameEnd = stat.rfind(')');
    if (nameEnd == std::string::npos) continue;  // ended while being read
    std::istringstream fields(stat.substr(nameEnd + 1));
    char state = 0;
    pid_t parent = 0;
    pid_t processGroup = 0;
    fields >> state >> parent >> processGroup;
    if (!fields || processGroup != group || state == 'Z' || state == 'X') continue;
    auto command = contentsOf(entry.path() / "cmdline");
    if (!command) continue;
    std::replace(command->begin(), command->end(), '\0', ' ');
    found.emplace(std::stoi(name), std::move(*command));
  }
  return found;
}

// Whether the group holds one of the helpers Chromium starts beside its main process (zygote, renderer,
// utility, ...): each is told its part with "--type=".
bool hasHelpers(pid_t group) {
  const auto processes = liveProcessesOf(group);
  return std::any_of(processes.begin(), processes.end(),
                     [](const auto& process) { return process.second.find("--type=") != std::string::npos; });
}

std::string describe(const std::map<pid_t, std::string>& processes) {
  std::string text;
  for (const auto& [pid, command] : processes) text += "\n  " + std::to_string(pid) + ": " + command;
  return text;
}

// Polls until `done` holds or kPatience has passed; whether it held.
template <typename Done>
bool eventually(Done done) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(kPatience);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

class HeadlessChromiumEnd : public views::testing::ChromiumTest {
 protected:
  // A browser on a blank page that has started its helpers.
  std::unique_ptr<HeadlessChromium> startWithHelpers() {
    auto browser = std::make_unique<HeadlessChromium>(
        *chromium, folder / ("profile-" + platform::makeUuidString()), "about:blank", 800, 600);
    EXPECT_TRUE(browser->started()) << "Chromium did not start";
    const pid_t group = browser->processGroup();
    EXPECT_TRUE(eventually([&] { return hasHelpers(group); }))
        << "Chromium started no helpers; its group holds:" << describe(liveProcessesOf(group));
    return browser;
  }

  // Expects the group to end within kPatience; what is left of it is killed, so that a failure leaves
  // nothing behind either.
  static void expectEnded(pid_t group) {
    EXPECT_TRUE(eventually([&] { return liveProcessesOf(group).empty(); }))
        << "processes of the browser's group outlived it:" << describe(liveProcessesOf(group));
    for (const auto& process : liveProcessesOf(group)) kill(process.first, SIGKILL);
  }

  ScratchFolder folder{"chromium"};
};

// A process of the group that ends between the reads of its status and of its command line: the read of
// the command line fails, as a directory's does, and the process counts as ended; the scan goes on.
TEST(ProcessScan, TakesAProcessWhoseCommandLineFailsToReadAsEnded) {
  const ScratchFolder processes{"proc"};
  const auto process = [&](const std::string& pid, bool ends) {
    fs::create_directories(processes.path() / pid);
    std::ofstream(processes.path() / pid / "stat") << pid << " (chromium (x)) S 1 4242 4242 0";
    if (ends) {
      fs::create_directories(processes.path() / pid / "cmdline");
    } else {
      std::ofstream(processes.path() / pid / "cmdline")
          << std::string_view("chromium\0--type=renderer\0", 25);
    }
  };
  process("4243", true);
  process("4244", false);
  const std::map<pid_t, std::string> expected{{4244, "chromium --type=renderer "}};
  EXPECT_EQ(liveProcessesOf(4242, processes.path()), expected);
}

// A helper of the group that lives on by itself, as one that has not noticed its browser end would.
// Chromium's own helpers end soon after its main process does, which alone would hide a group left running.
pid_t startLingeringHelper(pid_t group) {
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
  posix_spawnattr_setpgroup(&attributes, group);
  std::string program = "/bin/sleep";
  std::string seconds = "600";
  char* argv[] = {program.data(), seconds.data(), nullptr};
  pid_t pid = -1;
  if (posix_spawn(&pid, argv[0], nullptr, &attributes, argv, environ) != 0) pid = -1;
  posix_spawnattr_destroy(&attributes);
  return pid;
}

// Its main process dies on its own (a crash), and the test notices it has.
TEST_F(HeadlessChromiumEnd, LeavesNoProcessOfItsGroupOnceItsMainProcessIsFoundEnded) {
  if (!chromium) return;  // skipped, or failed under CI
  auto browser = startWithHelpers();
  const pid_t group = browser->processGroup();
  const pid_t lingering = startLingeringHelper(group);
  ASSERT_GT(lingering, 0);
  EXPECT_EQ(kill(browser->mainProcess(), SIGKILL), 0);
  EXPECT_TRUE(eventually([&] { return !browser->running(); }))
      << "the browser runs on with its main process killed";
  expectEnded(group);
  waitpid(lingering, nullptr, 0);
}

TEST_F(HeadlessChromiumEnd, LeavesNoProcessOfItsGroupOnceDestroyed) {
  if (!chromium) return;  // skipped, or failed under CI
  auto browser = startWithHelpers();
  const pid_t group = browser->processGroup();
  browser.reset();
  expectEnded(group);
}

// A test process that dies without running a destructor (a sanitizer's abort, SIGKILL): a child process
// plays the test, starts the browser, tells its group and kills itself once told to.
TEST_F(HeadlessChromiumEnd, LeavesNoProcessOfItsGroupOnceTheTestProcessIsKilled) {
  if (!chromium) return;  // skipped, or failed under CI
  int report[2];
  int release[2];
  ASSERT_EQ(pipe2(report, O_CLOEXEC), 0);
  ASSERT_EQ(pipe2(release, O_CLOEXEC), 0);
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    close(report[0]);
    close(release[1]);
    const HeadlessChromium browser(*chromium, folder / "profile", "about:blank", 800, 600);
    const pid_t group = browser.started() ? browser.processGroup() : -1;
    if (write(report[1], &group, sizeof group) == sizeof group) {
      char ignored;
      while (read(release[0], &ignored, 1) < 0 && errno == EINTR) {
      }
    }
    kill(getpid(), SIGKILL);
    _exit(1);  // not reached: the signal ends the child first
  }
  close(report[1]);
  close(release[0]);
  pid_t group = -1;
  const bool reported = read(report[0], &group, sizeof group) == sizeof group && group > 0;
  const bool helped = reported && eventually([&] { return hasHelpers(group); });
  close(report[0]);
  close(release[1]);  // whatever happened, the child kills itself now
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended otherwise: " << status;
  ASSERT_TRUE(reported) << "the child's browser did not start";
  EXPECT_TRUE(helped) << "Chromium started no helpers; its group holds:" << describe(liveProcessesOf(group));
  expectEnded(group);
}

}  // namespace
}  // namespace tarvik::support
