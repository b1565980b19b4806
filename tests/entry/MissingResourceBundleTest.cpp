#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "tarvik/TarvikSDK.h"
#include "tarvik/platform/Bundle.h"
#include "tarvik/platform/Uuid.h"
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
      std::filesystem::temp_directory_path() / ("tarvik-app-" + name + "-" + platform::makeUuidString());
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
  const auto& given = GetParam();
  const std::string report = "Tarvik: resource bundle missing or incomplete at ";
  const std::string where = "/tarvik-app-" + std::string(given.name) + "-";

  EXPECT_EXIT(
      {
        const auto folder = appFolder(given.layout, given.name);
        if (!folder.empty()) platform::Bundle::setMainPath(folder);
        TarvikSDK sdk(TarvikParams({std::make_shared<Persona>(42, "key", "connector", "Customer")}));
        auto host = std::make_shared<platform::ViewController>();
        sdk.startTarvik(host);
        sdk.startTarvik(host);  // a second start in the same process says nothing more
        if (!folder.empty()) std::filesystem::remove_all(folder);
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), ::testing::Truly([&](const std::string& err) {
        // Once, naming the folder it looked in.
        return countOf(err, report) == static_cast<std::size_t>(given.reports) &&
               countOf(err, report + std::filesystem::temp_directory_path().string()) ==
                   static_cast<std::size_t>(given.reports) &&
               (given.reports == 0 || err.find(where) != std::string::npos);
      }));
}

INSTANTIATE_TEST_SUITE_P(Layouts, MissingResourceBundleDeathTest,
                         ::testing::Values(BundleCase{"AsBuilt", Layout::asBuilt, 0},
                                           BundleCase{"NoBundle", Layout::noBundle, 1},
                                           BundleCase{"EmptyBundle", Layout::emptyBundle, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarvik
