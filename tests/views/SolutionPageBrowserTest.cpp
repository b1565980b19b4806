// The solution page as a real browser runs it: the page a solution row builds (wrapper, injected style and
// height scripts, the service's HTML) is loaded in headless Chromium. The harness plays the web view's
// part: it injects the row's user scripts at the end of the document, marked with the page's script nonce
// as a privileged injector would, and stands in for the "sizeNotification" message handler by recording
// every message on the root element, which --dump-dom then prints.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tarvik/platform/Storyboard.h"
#include "tarvik/platform/Uuid.h"
#include "views/LibraryResources.h"
#include "views/review/SolutionsCell.h"

namespace tarvik::views {
namespace {

namespace fs = std::filesystem;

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

const std::string kStandIn =
    "window.webkit = {messageHandlers: {sizeNotification: {postMessage: function (message) {\n"
    "  var root = document.documentElement;\n"
    "  var first = document.querySelector('body p');\n"
    "  var list = JSON.parse(root.getAttribute('data-messages') || '[]');\n"
    "  list.push({message: message, before: first ? getComputedStyle(first, '::before').content : null});\n"
    "  root.setAttribute('data-messages', JSON.stringify(list));\n"
    "}}}};\n";

// What the browser made of one page.
struct Outcome {
  std::string rootTag;  // the <html ...> start tag as serialised, with the harness's records
  nlohmann::json records = nlohmann::json::array();
  std::string identity;  // the load identity of the page's header
};

std::string decodeAttribute(std::string text) {
  for (const auto& [entity, character] :
       std::vector<std::pair<std::string, std::string>>{{"&quot;", "\""},
                                                        {"&lt;", "<"},
                                                        {"&gt;", ">"},
                                                        {"&nbsp;", "\u00a0"},
                                                        {"&#39;", "'"},
                                                        {"&amp;", "&"}}) {
    for (auto at = text.find(entity); at != std::string::npos;
         at = text.find(entity, at + character.size())) {
      text.replace(at, entity.size(), character);
    }
  }
  return text;
}

class SolutionPageInBrowser : public ::testing::Test {
 protected:
  void SetUp() override {
    chromium = findChromium();
    if (!chromium) {
      GTEST_SKIP() << "Chromium is not installed (scripts/install-deps.sh installs Debian's chromium): the "
                      "solution page is not checked in a browser";
    }
    registerLibraryResources();
    folder = fs::temp_directory_path() / ("tarvik-page-" + platform::makeUuidString());
    fs::create_directories(folder);
  }
  void TearDown() override {
    if (!folder.empty()) fs::remove_all(folder);
  }

  // The exact page and scripts of an open row showing `details`, from the library's resources or from a
  // bundle holding `styleSheet`.
  std::pair<std::string, std::vector<std::string>> rowPage(
      const std::string& details, const std::optional<std::string>& styleSheet = {}) {
    std::shared_ptr<SolutionsCell> cell;
    if (styleSheet) {
      const auto bundlePath = folder / ("bundle-" + platform::makeUuidString());
      fs::create_directories(bundlePath);
      std::ofstream(bundlePath / "StyleSheet.css", std::ios::binary) << *styleSheet;
      cell = std::dynamic_pointer_cast<SolutionsCell>(
          SolutionsCell::instantiateFromNib(platform::Bundle::atPath(bundlePath)));
      cell->awakeFromNib();
    } else {
      cell = platform::Nib::load<SolutionsCell>("SolutionsCell");
    }
    cell->setIndexPath(platform::IndexPath{0, 0});
    cell->contentView()->tag = 0;
    cell->webView()->tag = 0;
    cell->solution = network::Solution{"sol-1", "Title", "Subtitle", details, std::nullopt};
    cell->setExpanded(true);
    const auto& page = cell->webView()->currentPage();
    EXPECT_TRUE(page && page->html);
    std::vector<std::string> scripts;
    for (const auto& script : cell->controller()->userScripts()) scripts.push_back(script.source);
    return {page && page->html ? *page->html : std::string(), scripts};
  }

  // Starts Chromium on the page in a window of that size; the outcome comes when the browser is done.
  std::future<Outcome> load(const std::pair<std::string, std::vector<std::string>>& rowPage, int width,
                            int height) {
    auto [html, scripts] = rowPage;
    Outcome outcome;
    std::smatch found;
    static const std::regex nonce("'nonce-([A-Za-z0-9-]+)'");
    static const std::regex identity(R"re(<meta name="tarvik-load" content="([^"]*)">)re");
    EXPECT_TRUE(std::regex_search(html, found, nonce)) << "the page names no script nonce";
    const std::string mark = "<script nonce=\"" + found[1].str() + "\">";
    if (std::regex_search(html, found, identity)) outcome.identity = found[1].str();
    html.insert(html.find("</head>"), mark + kStandIn + "</script>");
    std::string injected;
    for (const auto& script : scripts) injected += mark + script + "</script>";
    html.insert(html.rfind("</body></html>"), injected);

    const auto name = platform::makeUuidString();
    const auto file = folder / (name + ".html");
    std::ofstream(file, std::ios::binary) << html;
    // Appended piece by piece: GCC 12 misreads a text prepended to a string as an overlapping copy.
    std::string command = "'";
    command += chromium->string();
    command += "' --headless --disable-gpu --no-sandbox --no-first-run --user-data-dir='";
    command += (folder / ("profile-" + name)).string();
    command += "' --window-size=";
    command += std::to_string(width);
    command += ",";
    command += std::to_string(height);
    command += " --virtual-time-budget=3000 --dump-dom 'file://";
    command += file.string();
    command += "' 2>/dev/null";
    return std::async(std::launch::async, [command, outcome]() mutable {
      std::string dom;
      if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        for (std::size_t got; (got = fread(buffer, 1, sizeof buffer, pipe)) > 0;) dom.append(buffer, got);
        pclose(pipe);
      }
      const auto start = dom.find("<html");
      const auto end = start == std::string::npos ? start : dom.find('>', start);
      if (end != std::string::npos) outcome.rootTag = dom.substr(start, end - start + 1);
      static const std::regex records("data-messages=\"([^\"]*)\"");
      std::smatch found;
      if (std::regex_search(outcome.rootTag, found, records)) {
        outcome.records = nlohmann::json::parse(decodeAttribute(found[1].str()), nullptr, false);
      }
      return outcome;
    });
  }

  // The one height the page posted, checked against the message contract.
  static double postedHeight(const Outcome& outcome) {
    EXPECT_EQ(outcome.records.size(), 1u) << "one message per load; the page's root: " << outcome.rootTag;
    if (!outcome.records.is_array() || outcome.records.size() != 1) return -1;
    const auto& message = outcome.records[0]["message"];
    EXPECT_EQ(message["justLoaded"], true);
    EXPECT_EQ(message["load"], outcome.identity);
    EXPECT_FALSE(outcome.identity.empty());
    EXPECT_TRUE(message["height"].is_number());
    const double height = message["height"].is_number() ? message["height"].get<double>() : -1;
    EXPECT_TRUE(std::isfinite(height) && height > 0 && height <= SolutionsCell::kMaximumPageHeight);
    return height;
  }

  std::optional<fs::path> chromium;
  fs::path folder;
};

// Service HTML a browser rewrites, and the page's own scripts, inline and in an event attribute.
const std::string kShortSolution =
    "<p>First line<br/>second line with <a href='https://help.example.com/x'>a link</a> and "
    "&quot;quotes&quot;</p><table><tr><td>cell</td></tr></table>"
    "<img src='data:image/gif;base64,R0lGODlhAQABAAAAACw=' alt='pixel' />"
    "<script>document.documentElement.setAttribute('data-page-script', 'ran');</script>"
    "<img src=\"missing.png\" onerror=\"document.documentElement.setAttribute('data-page-onerror', 'ran')\">";

std::string tallSolution() {
  std::string html = kShortSolution;
  for (int i = 0; i < 60; ++i) html += "<p>Paragraph " + std::to_string(i) + " of a long answer.</p>";
  return html;
}

TEST_F(SolutionPageInBrowser, PostsTheContentHeightOnceWithItsLoadAndRunsNoneOfThePagesScripts) {
  const auto shortPage = rowPage(kShortSolution);
  auto inTallView = load(shortPage, 375, 2000);
  auto inShortView = load(shortPage, 375, 300);
  auto tallInShortView = load(rowPage(tallSolution()), 375, 300);

  const auto tall = inTallView.get();
  const double contentHeight = postedHeight(tall);
  EXPECT_LT(contentHeight, 600) << "the content's height, not the view's";
  EXPECT_EQ(tall.rootTag.find("data-page-script"), std::string::npos) << "an inline script of the page ran";
  EXPECT_EQ(tall.rootTag.find("data-page-onerror"), std::string::npos)
      << "an event attribute of the page ran";

  // The same content in a short view reports the same height: a row shrinks back with its content.
  EXPECT_NEAR(postedHeight(inShortView.get()), contentHeight, 1);
  // More content than the view holds reports all of it.
  EXPECT_GT(postedHeight(tallInShortView.get()), std::max(300.0, contentHeight) + 500);
}

TEST_F(SolutionPageInBrowser, AStyleSheetWithQuotesBackslashesAndEscapesIsAppliedUnchanged) {
  const std::string sheet = "p::before { content: \"\\2022 it's\"; }\r\nbody { margin: 0; }\n/* </style> */";
  const auto outcome = load(rowPage("<p>Styled</p>", sheet), 375, 400).get();
  postedHeight(outcome);
  ASSERT_EQ(outcome.records.size(), 1u);
  // CSS reads "\2022 " as one character (the blank ends the escape): the backslash arrived intact.
  EXPECT_EQ(outcome.records[0]["before"], std::string("\"\xE2\x80\xA2it's\""));
}

}  // namespace
}  // namespace tarvik::views
