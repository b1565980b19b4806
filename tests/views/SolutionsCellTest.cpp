/*
 * Tests SolutionsCell's review row: which parts it shows for each row and open state, how it
 * builds its answer page and optional style-sheet script, and how it passes height reports from
 * the page to its delegate. ReviewSide stands in as the delegate and records each height call.
 * openAt sets up a cell the way the review screen does. Three parameter tables drive the tests:
 * bundles with and without a style sheet, row and state combinations, and the bodies of
 * "sizeNotification" messages.
 */
#include "views/review/SolutionsCell.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/Constants.h"
#include "support/ScratchFolder.h"
#include "tarvik/platform/Storyboard.h"
#include "views/LibraryResources.h"
#include "views/ReviewTestSupport.h"

namespace tarvik::views {
namespace {

using platform::IndexPath;

// Delegate that records calls instead of acting on them: loadTableView goes to heights, and
// pageHeightChanged goes to changes with its follows flag in followsView at the same index. The
// arrow and help actions are ignored.
struct ReviewSide : SolutionsCellDelegate {
  std::vector<std::pair<IndexPath, double>> heights;
  void arrowBtnAction(std::optional<IndexPath>, bool) override {}
  void needHelpAction() override {}
  std::vector<std::pair<IndexPath, double>> changes;
  std::vector<std::optional<bool>> followsView;  // of each change
  void loadTableView(IndexPath indexPath, double height) override { heights.emplace_back(indexPath, height); }
  void pageHeightChanged(IndexPath indexPath, double height, std::optional<bool> follows) override {
    changes.emplace_back(indexPath, height);
    followsView.push_back(follows);
  }
};

// Configures the cell as the review screen does an open row at `at` showing one answer, `side` its delegate.
void openAt(SolutionsCell& cell, IndexPath at, const std::shared_ptr<ReviewSide>& side) {
  // The tags must match the index path; the TagsDisagree row case expects no page when the content
  // view's tag is off by one.
  cell.setIndexPath(at);
  cell.contentView()->tag = at.row;
  cell.webView()->tag = at.section;
  cell.solution = network::Solution{"sol-1", "Title", "Subtitle", "<p>Answer</p>", std::nullopt};
  cell.setExpanded(true);
  // The delegate is set after setExpanded, so only height reports that arrive later reach
  // ReviewSide.
  cell.delegate = side;
}

// A sheet that breaks a quoted script string: quotes, a backslash escape, a line break, an end tag.
const std::string kAwkwardSheet =
    "p::before { content: \"\\2022 it's\"; }\r\nbody { font-family: 'A\\\\B'; }\n</style>";

// One bundle layout; name is used both as the test name and as the suffix of the nib name each
// case registers.
struct SheetCase {
  std::string name;
  // Lays out the scratch bundle folder before the cell is loaded.
  std::function<void(const std::filesystem::path& bundle)> lay;
  // Whether the cell is expected to add a second user script carrying the sheet.
  bool styled;
};

class SolutionsCellStyleSheet : public ::testing::TestWithParam<SheetCase> {
 protected:
  // Runs the case's layout first, so the bundle is in its final state when openRow loads the cell
  // from it.
  void SetUp() override { GetParam().lay(folder.path()); }

  std::shared_ptr<SolutionsCell> openRow() {
    // Each case registers its own nib name, so every parameter builds its cell from its own
    // scratch bundle.
    const std::string nib = "SolutionsCellFrom" + GetParam().name;
    auto bundle = platform::Bundle::atPath(folder.path());
    platform::Nib::registerNib(nib, [bundle] { return SolutionsCell::instantiateFromNib(bundle); });
    auto cell = platform::Nib::load<SolutionsCell>(nib);
    // EXPECT rather than ASSERT because this helper returns a value. A null cell is still
    // returned, and the test body dereferences it.
    EXPECT_TRUE(cell);
    if (cell) openAt(*cell, IndexPath{2, 1}, side);
    return cell;
  }

  support::ScratchFolder folder{"sheet"};
  std::shared_ptr<ReviewSide> side = std::make_shared<ReviewSide>();
};

// With a present, missing or unreadable sheet, the answer HTML still loads and the height script
// stays first. Only the script count changes: 2 with a sheet, 1 without.
TEST_P(SolutionsCellStyleSheet, TheSolutionShowsAndReportsItsHeightStyledOrNot) {
  auto cell = openRow();
  const auto& page = cell->webView()->currentPage();
  ASSERT_TRUE(page && page->html);
  EXPECT_NE(page->html->find("<p>Answer</p>"), std::string::npos);
  const auto& scripts = cell->controller()->userScripts();
  ASSERT_EQ(scripts.size(), GetParam().styled ? 2u : 1u);
  EXPECT_EQ(scripts[0].source, Constants::webViewHeightJS);
  // The page reports 240 once, and it arrives as a single loadTableView call carrying the {2, 1}
  // index path given in openRow.
  ASSERT_TRUE(testing::pageReportsHeight(*cell->webView(), 240));
  ASSERT_EQ(side->heights.size(), 1u);
  EXPECT_EQ(side->heights[0].first, (IndexPath{2, 1}));
  EXPECT_EQ(side->heights[0].second, 240);
}

// A separate fixture type, so the script-content test runs only on the awkward sheet and not on
// the missing or unreadable cases.
class SolutionsCellStyleScript : public SolutionsCellStyleSheet {};

TEST_P(SolutionsCellStyleScript, CarriesTheSheetAsAStringInItsOwnScope) {
  auto cell = openRow();
  ASSERT_GE(cell->controller()->userScripts().size(), 2U);
  const auto source = cell->controller()->userScripts().at(1).source;
  // The sheet script is expected to be wrapped in an immediately invoked function, which keeps its
  // names out of the page's global scope.
  EXPECT_TRUE(source.starts_with("(function () {"));
  EXPECT_TRUE(source.ends_with("})();\n"));
  const std::string assignment = "own(style, 'textContent').set, style, ";
  const auto from = source.find(assignment);
  ASSERT_NE(from, std::string::npos);
  // The literal is the text between the setter-call prefix and the next ");\n". Its size is to -
  // from - assignment.size(), counted from the end of the prefix.
  const auto to = source.find(");\n", from);
  const auto literal = source.substr(from + assignment.size(), to - from - assignment.size());
  // No "</" may appear in the literal, so the "</style>" in the sheet has to be escaped and cannot
  // end the surrounding script element.
  EXPECT_EQ(literal.find("</"), std::string::npos);
  // Parsing the literal as a JSON string must give the sheet back byte for byte, including its
  // \r\n, quotes and backslashes.
  EXPECT_EQ(nlohmann::json::parse(literal).get<std::string>(), kAwkwardSheet)
      << "the sheet arrives unchanged";
}

void writeSheet(const std::filesystem::path& bundle) {
  // Binary mode keeps the "\r\n" in kAwkwardSheet as written, so the round-trip check compares
  // exact bytes.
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
                                                       // A directory with the sheet's file name makes the
                                                       // path exist but unreadable as a file; the cell is
                                                       // expected to go on without the sheet script.
                                                       std::filesystem::create_directory(bundle /
                                                                                         "StyleSheet.css");
                                                     },
                                                     false}),
                         [](const auto& info) { return info.param.name; });

// One row setup and what it should show. open feeds setExpanded, and tagsAgree controls whether
// the content view's tag matches the row. The last three flags are the expected visibility of the
// dotted line, the visibility of the other-answers header, and whether HTML was loaded.
struct RowCase {
  std::string name;
  std::optional<IndexPath> indexPath;
  bool open;
  bool tagsAgree;
  bool topLine;
  bool otherAnswers;
  bool pageLoads;
};

class SolutionsCellRows : public ::testing::TestWithParam<RowCase> {
 protected:
  void SetUp() override { registerLibraryResources(); }
};

TEST_P(SolutionsCellRows, ShowsWhatItsRowAndStateCallFor) {
  const auto& row = GetParam();
  auto cell = platform::Nib::load<SolutionsCell>("SolutionsCell");
  ASSERT_TRUE(cell);
  cell->setIndexPath(row.indexPath);
  // With no index path, the tags fall back to the values of IndexPath{0, 0}.
  const auto place = row.indexPath.value_or(IndexPath{0, 0});
  // Adding one to the row makes the content view's tag disagree with the index path.
  cell->contentView()->tag = row.tagsAgree ? place.row : place.row + 1;
  cell->webView()->tag = place.section;
  cell->solution = network::Solution{"sol-1", "Title", "Subtitle", "<p>Answer</p>", std::nullopt};
  cell->setExpanded(row.open);
  // In the table, the dotted line shows only for the first-row cases and for NoIndexPath, and the
  // other-answers header shows only for the second-row cases, open or closed.
  EXPECT_EQ(!cell->dottedLineView->hidden, row.topLine);
  EXPECT_EQ(!cell->otherAnswersContainerView->hidden, row.otherAnswers);
  // The detail and solved-button containers are hidden exactly when the row is closed.
  EXPECT_EQ(cell->detailContainerView->hidden, !row.open);
  EXPECT_EQ(cell->solvedBtnContainerView->hidden, !row.open);
  ASSERT_TRUE(cell->arrowBtn->image());
  EXPECT_EQ(cell->arrowBtn->image()->name, row.open ? "icn_up_arrow" : "icn_down_arrow");
  EXPECT_EQ(cell->subtitleLabel->text(), "Subtitle");
  // The web view always has a current page; only its html is optional.
  ASSERT_TRUE(cell->webView()->currentPage());
  // HTML is loaded only when the row is open, an index path is set and the tags agree; every
  // closed case, TagsDisagree and NoIndexPath expect none.
  EXPECT_EQ(cell->webView()->currentPage()->html.has_value(), row.pageLoads);
  EXPECT_EQ(cell->otherAnswersLabel->text(), "Other answers from the article");
  EXPECT_EQ(cell->solvedBtn->title(), "Solved! This answers my question");
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SolutionsCellRows,
    ::testing::Values(RowCase{"FirstClosed", IndexPath{0, 0}, false, true, true, false, false},
                      RowCase{"FirstOpen", IndexPath{0, 0}, true, true, true, false, true},
                      RowCase{"SecondOpen", IndexPath{1, 1}, true, true, false, true, true},
                      RowCase{"SecondClosed", IndexPath{1, 1}, false, true, false, true, false},
                      RowCase{"ThirdOpen", IndexPath{0, 2}, true, true, false, false, true},
                      RowCase{"TagsDisagree", IndexPath{0, 2}, true, false, false, false, false},
                      RowCase{"NoIndexPath", std::nullopt, true, true, true, false, false}),
    [](const auto& info) { return info.param.name; });

// The page's "justLoaded" decides whether a height is the load's own or a later change; anything but a
// plain false is taken as the load's own. A change passes on what the page has found of whether its height
// follows its view's: only a plain true or false says anything.
struct ReportCase {
  std::string name;
  nlohmann::json justLoaded;   // null: the key is missing
  nlohmann::json followsView;  // null: the key is missing
  // true: the report should arrive as pageHeightChanged, false: as loadTableView.
  bool change;
  // The follows value pageHeightChanged should receive; unused when change is false.
  std::optional<bool> follows;
};

class SolutionsCellReports : public ::testing::TestWithParam<ReportCase> {
 protected:
  void SetUp() override { registerLibraryResources(); }
};

TEST_P(SolutionsCellReports, PassALaterChangeApartFromTheLoadsOwnHeight) {
  auto cell = platform::Nib::load<SolutionsCell>("SolutionsCell");
  ASSERT_TRUE(cell);
  auto side = std::make_shared<ReviewSide>();
  openAt(*cell, IndexPath{1, 0}, side);
  // The "load" key carries the current load's identity from the test helper, so the message counts
  // as coming from the page now shown.
  nlohmann::json body = {{"height", 230}, {"load", testing::loadIdentityOf(*cell->webView())}};
  // A null parameter leaves the key out of the body entirely.
  if (!GetParam().justLoaded.is_null()) body["justLoaded"] = GetParam().justLoaded;
  if (!GetParam().followsView.is_null()) body["followsView"] = GetParam().followsView;
  ASSERT_TRUE(drivers::deliverScriptMessage(*cell->webView(), "sizeNotification", body));
  const std::vector<std::pair<IndexPath, double>> reported = {{IndexPath{1, 0}, 230}};
  // Exactly one of the two delegate lists gets the single {1, 0} → 230 report, and the other stays
  // empty.
  EXPECT_EQ(side->changes, GetParam().change ? reported : decltype(reported){});
  EXPECT_EQ(side->heights, GetParam().change ? decltype(reported){} : reported);
  // A follows value is recorded only alongside a change; reports at load record nothing.
  EXPECT_EQ(side->followsView,
            GetParam().change ? std::vector{GetParam().follows} : std::vector<std::optional<bool>>{});
}

INSTANTIATE_TEST_SUITE_P(
    Reports, SolutionsCellReports,
    ::testing::Values(ReportCase{"AtLoad", true, false, false, std::nullopt},
                      ReportCase{"Later", false, nullptr, true, std::nullopt},
                      ReportCase{"Unsaid", nullptr, nullptr, false, std::nullopt},
                      ReportCase{"FalseAsText", "false", nullptr, false, std::nullopt},
                      ReportCase{"Zero", 0, nullptr, false, std::nullopt},
                      ReportCase{"LaterFollowingTheView", false, true, true, true},
                      ReportCase{"LaterNotFollowingTheView", false, false, true, false},
                      ReportCase{"LaterFollowsNotFoundYet", false, nullptr, true, std::nullopt},
                      ReportCase{"LaterFollowsAsText", false, "true", true, std::nullopt},
                      ReportCase{"AtLoadFollowingTheView", true, true, false, std::nullopt}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace tarvik::views
