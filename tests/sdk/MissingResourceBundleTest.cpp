#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "tarvik/TarvikSDK.h"
#include "tarvik/platform/Bundle.h"
#include "tarvik/platform/ViewController.h"

namespace tarvik {
namespace {

// Where the host app's folder holds the bundle, and what it holds.
enum class Layout { asBuilt, noBundle, emptyBundle };

struct BundleCase {
  const char* name;
  Layout layout;
  int reports;  // lines on stderr saying the bundle is missing
};

std::size_t countOf(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
  return count;
}

// A fresh app folder laid out as the case says; empty for the build's own folder (which has the bundle).
std::filesystem::path appFolder(Layout layout, const std::string& name) {
  if (layout == Layout::asBuilt) return {};
  const auto folder =
      std::filesystem::temp_directory_path() / ("tarvik-app-" + name + "-" + std::to_string(getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  if (layout == Layout::emptyBundle) {
    std::filesystem::create_directories(folder / "Frameworks/TarvikSDK.framework/TarvikSDK.bundle");
  }
  return folder;
}

// The bundle is looked up once per process, so each case starts the flow in a process of its own.
class MissingResourceBundleDeathTest : public ::testing::TestWithParam<BundleCase> {};

TEST_P(MissingResourceBundleDeathTest, StartingTheFlowSaysOnceOnStderrThatTheBundleIsMissing) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");  // a new process, whatever this one has looked up
  const auto folder = appFolder(GetParam().layout, GetParam().name);
  const std::string expectedLine =
      folder.empty() ? std::string("Tarvik: resource bundle")
                     : "Tarvik: resource bundle missing or incomplete at " +
                           (folder / "Frameworks/TarvikSDK.framework/TarvikSDK.bundle").string();
  const int reports = GetParam().reports;

  EXPECT_EXIT(
      {
        if (!folder.empty()) platform::Bundle::setMainPath(folder);
        TarvikSDK sdk(TarvikParams({std::make_shared<Persona>(42, "key", "connector", "Customer")}));
        auto host = std::make_shared<platform::ViewController>();
        sdk.startTarvik(host);
        sdk.startTarvik(host);  // a second start in the same process says nothing more
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), ::testing::Truly([&](const std::string& err) {
        return countOf(err, "Tarvik: resource bundle") == static_cast<std::size_t>(reports) &&
               (reports == 0 || countOf(err, expectedLine) == 1);
      }));
  if (!folder.empty()) std::filesystem::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(Layouts, MissingResourceBundleDeathTest,
                         ::testing::Values(BundleCase{"AsBuilt", Layout::asBuilt, 0},
                                           BundleCase{"NoBundle", Layout::noBundle, 1},
                                           BundleCase{"EmptyBundle", Layout::emptyBundle, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarvik
