#include "views/review/SolutionsCell.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "sdk/Constants.h"
#include "tarvik/platform/Storyboard.h"
#include "tarvik/platform/Uuid.h"
#include "views/ReviewTestSupport.h"

namespace tarvik::views {
namespace {

using platform::IndexPath;

struct ReviewSide : SolutionsCellDelegate {
  std::vector<std::pair<IndexPath, double>> heights;
  void arrowBtnAction(std::optional<IndexPath>, bool) override {}
  void needHelpAction() override {}
  void loadTableView(IndexPath indexPath, double height) override { heights.emplace_back(indexPath, height); }
};

// A sheet that breaks a quoted script string: quotes, a backslash escape, a line break, an end tag.
const std::string kAwkwardSheet =
    "p::before { content: \"\\2022 it's\"; }\r\nbody { font-family: 'A\\\\B'; }\n</style>";

struct SheetCase {
  std::string name;
  std::function<void(const std::filesystem::path& bundle)> lay;
  bool styled;
};

class SolutionsCellStyleSheet : public ::testing::TestWithParam<SheetCase> {
 protected:
  void SetUp() override {
    folder = std::filesystem::temp_directory_path() / ("tarvik-sheet-" + platform::makeUuidString());
    std::filesystem::create_directories(folder);
    GetParam().lay(folder);
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  std::shared_ptr<SolutionsCell> openRow() {
    const std::string nib = "SolutionsCellFrom" + GetParam().name;
    auto bundle = platform::Bundle::atPath(folder);
    platform::Nib::registerNib(nib, [bundle] { return SolutionsCell::instantiateFromNib(bundle); });
    auto cell = platform::Nib::load<SolutionsCell>(nib);
    EXPECT_TRUE(cell);
    cell->setIndexPath(IndexPath{2, 1});
    cell->contentView()->tag = 1;
    cell->webView()->tag = 2;
    cell->solution = network::Solution{"sol-1", "Title", "Subtitle", "<p>Answer</p>", std::nullopt};
    cell->setExpanded(true);
    cell->delegate = side;
    return cell;
  }

  std::filesystem::path folder;
  std::shared_ptr<ReviewSide> side = std::make_shared<ReviewSide>();
};

TEST_P(SolutionsCellStyleSheet, TheSolutionShowsAndReportsItsHeightStyledOrNot) {
  auto cell = openRow();
  const auto& page = cell->webView()->currentPage();
  ASSERT_TRUE(page && page->html);
  EXPECT_NE(page->html->find("<p>Answer</p>"), std::string::npos);
  const auto& scripts = cell->controller()->userScripts();
  ASSERT_EQ(scripts.size(), GetParam().styled ? 2u : 1u);
  EXPECT_EQ(scripts[0].source, Constants::webViewHeightJS);
  ASSERT_TRUE(testing::pageReportsHeight(*cell->webView(), 240));
  ASSERT_EQ(side->heights.size(), 1u);
  EXPECT_EQ(side->heights[0].first, (IndexPath{2, 1}));
  EXPECT_EQ(side->heights[0].second, 240);
}

class SolutionsCellStyleScript : public SolutionsCellStyleSheet {};

TEST_P(SolutionsCellStyleScript, CarriesTheSheetAsAStringInItsOwnScope) {
  auto cell = openRow();
  const auto source = cell->controller()->userScripts().at(1).source;
  EXPECT_TRUE(source.starts_with("(function () {"));
  EXPECT_TRUE(source.ends_with("})();\n"));
  const std::string assignment = "style.textContent = ";
  const auto from = source.find(assignment);
  ASSERT_NE(from, std::string::npos);
  const auto to = source.find(";\n", from);
  const auto literal = source.substr(from + assignment.size(), to - from - assignment.size());
  EXPECT_EQ(literal.find("</"), std::string::npos);
  EXPECT_EQ(nlohmann::json::parse(literal).get<std::string>(), kAwkwardSheet)
      << "the sheet arrives unchanged";
}

void writeSheet(const std::filesystem::path& bundle) {
  std::ofstream(bundle / "StyleSheet.css", std::ios::binary) << kAwkwardSheet;
}

INSTANTIATE_TEST_SUITE_P(AwkwardSheet, SolutionsCellStyleScript,
                         ::testing::Values(SheetCase{"Awkward", writeSheet, true}),
                         [](const auto& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(Sheets, SolutionsCellStyleSheet,
                         ::testing::Values(SheetCase{"Present", writeSheet, true},
                                           SheetCase{"Missing", [](const auto&) {}, false},
                                           SheetCase{"Unreadable",
                                                     [](const std::filesystem::path& bundle) {
                                                       std::filesystem::create_directory(bundle /
                                                                                         "StyleSheet.css");
                                                     },
                                                     false}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace tarvik::views
