// The solution page as a real browser runs it: the page a solution row builds (wrapper, injected style and
// height scripts, the service's HTML) is loaded in headless Chromium. The harness plays the web view's
// part: it injects the row's user scripts at the end of the document, marked with the page's script nonce
// as a privileged injector would, and stands in for the "sizeNotification" message handler by sending
// every message to a loopback server. From the first message on it keeps a request to that server open,
// so that the page stays alive (and renders frames in real time) until the test has seen the messages it
// waits for; --dump-dom then prints the page's root element. A person's
// actions on the loaded page (opening a <details>, ...) are the harness's own steps, one after each
// message.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/LoopbackService.h"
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

// The message handler's stand-in, and the harness's steps: step k runs in the frame after message k,
// as a person's action comes in a task of its own. Each message goes to the loopback server with its
// number and what the page's first paragraph shows before its text (the style sheet's mark). The DOM is
// reached through the prototypes, so that the harness survives the named elements of a page.
std::string standIn(const std::string& pageURL, const std::vector<std::string>& steps) {
  std::string list;
  for (const auto& step : steps) list += "function () {\n" + step + "\n},\n";
  return "(function () {\n"
         "  var doc = document, D = Document.prototype;\n"
         "  var steps = [" +
         list +
         "];\n"
         "  var count = 0;\n"
         "  window.webkit = {messageHandlers: {sizeNotification: {postMessage: function (message) {\n"
         "    var first = D.querySelector.call(doc, 'body p');\n"
         "    count += 1;\n"
         "    var record = {n: count, message: message,\n"
         "                  before: first ? getComputedStyle(first, '::before').content : null};\n"
         "    new Image().src = '" +
         pageURL +
         "/message?record=' + encodeURIComponent(JSON.stringify(record));\n"
         "    if (count === 1) new Image().src = '" +
         pageURL +
         "/keepalive';\n"
         "    if (steps[count - 1]) requestAnimationFrame(steps[count - 1]);\n"
         "  }}}};\n"
         "})();\n";
}

// What the browser made of one page.
struct Outcome {
  std::string rootTag;                               // the <html ...> start tag as serialised
  nlohmann::json records = nlohmann::json::array();  // the messages the page posted, in order
  std::string identity;                              // the load identity of the page's header
};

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

  // One page in the browser: the outcome comes when the browser is done, which is once the test has let
  // the page go (`finish`), or when the page never posted at all.
  struct Visit {
    Visit(std::string path, support::LoopbackService& server) : path(std::move(path)), server(&server) {}
    Visit(Visit&&) = default;
    Visit& operator=(Visit&&) = delete;
    // A test that stops early still lets its browser end (a held answer would keep it waiting).
    ~Visit() {
      if (outcome.valid()) server->releaseAll();
    }
    std::string path;  // the page's own folder on the loopback server
    support::LoopbackService* server;
    std::future<Outcome> outcome;
  };

  // Starts Chromium on the page in a window of that size, with the harness's steps after each message.
  Visit load(const std::pair<std::string, std::vector<std::string>>& rowPage, int width, int height,
             const std::vector<std::string>& steps = {}) {
    auto [html, scripts] = rowPage;
    Outcome outcome;
    std::smatch found;
    static const std::regex nonce("'nonce-([A-Za-z0-9-]+)'");
    static const std::regex identity(R"re(<meta name="tarvik-load" content="([^"]*)">)re");
    EXPECT_TRUE(std::regex_search(html, found, nonce)) << "the page names no script nonce";
    const std::string mark = "<script nonce=\"" + found[1].str() + "\">";
    if (std::regex_search(html, found, identity)) outcome.identity = found[1].str();
    const auto name = platform::makeUuidString();
    Visit visit("/page/" + name, images);
    images.hold("GET", visit.path + "/keepalive");
    html.insert(html.find("</head>"), mark + standIn(images.baseURL() + visit.path, steps) + "</script>");
    std::string injected;
    for (const auto& script : scripts) injected += mark + script + "</script>";
    html.insert(html.rfind("</body></html>"), injected);

    const auto file = folder / (name + ".html");
    std::ofstream(file, std::ios::binary) << html;
    // Appended piece by piece: GCC 12 misreads a text prepended to a string as an overlapping copy.
    std::string command = "'";
    command += chromium->string();
    command += "' --headless --disable-gpu --no-sandbox --no-first-run --user-data-dir='";
    command += (folder / ("profile-" + name)).string();
    // Headless Chromium loads lazy images at once unless told to behave as a browser does.
    command += "' --blink-settings=lazyLoadEnabled=true --window-size=";
    command += std::to_string(width);
    command += ",";
    command += std::to_string(height);
    command += " --virtual-time-budget=3000 --dump-dom 'file://";
    command += file.string();
    command += "' 2>/dev/null";
    visit.outcome = std::async(std::launch::async, [command, outcome]() mutable {
      std::string dom;
      if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        for (std::size_t got; (got = fread(buffer, 1, sizeof buffer, pipe)) > 0;) dom.append(buffer, got);
        pclose(pipe);
      }
      const auto start = dom.find("<html");
      const auto end = start == std::string::npos ? start : dom.find('>', start);
      if (end != std::string::npos) outcome.rootTag = dom.substr(start, end - start + 1);
      return outcome;
    });
    return visit;
  }

  // Waits until the server has had `count` requests for `path` (or the browser has ended without them).
  bool waitForRequests(Visit& visit, const std::string& path, std::size_t count) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(90);
    while (std::chrono::steady_clock::now() < deadline) {
      std::size_t seen = 0;
      for (const auto& request : images.requests()) seen += request.path == path ? 1 : 0;
      if (seen >= count) return true;
      if (visit.outcome.wait_for(std::chrono::milliseconds(20)) == std::future_status::ready) return false;
    }
    return false;
  }
  // Waits until the page has posted `count` messages.
  bool waitForMessages(Visit& visit, std::size_t count) {
    return waitForRequests(visit, visit.path + "/message", count);
  }

  std::string seenPaths() const {
    std::string paths;
    for (const auto& request : images.requests()) paths += request.path + " ";
    return paths;
  }

  // Waits for `count` messages, then lets the page end and reads what the browser made of it.
  Outcome finish(Visit& visit, std::size_t count = 1) {
    EXPECT_TRUE(waitForMessages(visit, count))
        << "the page posted fewer than " << count << " messages; the server saw: " << seenPaths();
    images.release("GET", visit.path + "/keepalive");
    auto outcome = visit.outcome.get();
    std::map<int, nlohmann::json> byNumber;
    for (const auto& request : images.requests()) {
      if (request.path != visit.path + "/message") continue;
      auto record = nlohmann::json::parse(request.queryValue("record").value_or(""), nullptr, false);
      if (record.is_object() && record.value("n", nlohmann::json()).is_number_integer()) {
        const int number = record.value("n", 0);
        byNumber[number] = std::move(record);
      }
    }
    for (auto& [number, record] : byNumber) outcome.records.push_back(std::move(record));
    return outcome;
  }

  // The heights the page posted, in order, each checked against the message contract.
  static std::vector<double> postedHeights(const Outcome& outcome) {
    std::vector<double> heights;
    if (!outcome.records.is_array()) return heights;
    for (const auto& record : outcome.records) {
      const auto message = record.value("message", nlohmann::json::object());
      EXPECT_EQ(message.value("justLoaded", nlohmann::json()), heights.empty());
      EXPECT_EQ(message.value("load", nlohmann::json()), outcome.identity);
      EXPECT_FALSE(outcome.identity.empty());
      const auto height = message.value("height", nlohmann::json());
      EXPECT_TRUE(height.is_number()) << message;
      const double value = height.is_number() ? height.get<double>() : -1;
      EXPECT_TRUE(std::isfinite(value) && value > 0 && value <= SolutionsCell::kMaximumPageHeight);
      heights.push_back(value);
    }
    return heights;
  }

  // The one height the page posted.
  static double postedHeight(const Outcome& outcome) {
    const auto heights = postedHeights(outcome);
    EXPECT_EQ(heights.size(), 1u) << "one message for a page that does not change; the page's root: "
                                  << outcome.rootTag;
    return heights.size() == 1 ? heights[0] : -1;
  }

  support::LoopbackService images;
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

  const auto tall = finish(inTallView);
  const double contentHeight = postedHeight(tall);
  EXPECT_LT(contentHeight, 600) << "the content's height, not the view's";
  EXPECT_EQ(tall.rootTag.find("data-page-script"), std::string::npos) << "an inline script of the page ran";
  EXPECT_EQ(tall.rootTag.find("data-page-onerror"), std::string::npos)
      << "an event attribute of the page ran";

  // The same content in a short view reports the same height: a row shrinks back with its content.
  EXPECT_NEAR(postedHeight(finish(inShortView)), contentHeight, 1);
  // More content than the view holds reports all of it.
  EXPECT_GT(postedHeight(finish(tallInShortView)), std::max(300.0, contentHeight) + 500);
}

TEST_F(SolutionPageInBrowser, AStyleSheetWithQuotesBackslashesAndEscapesIsAppliedUnchanged) {
  const std::string sheet = "p::before { content: \"\\2022 it's\"; }\r\nbody { margin: 0; }\n/* </style> */";
  auto visit = load(rowPage("<p>Styled</p>", sheet), 375, 400);
  const auto outcome = finish(visit);
  postedHeight(outcome);
  ASSERT_EQ(outcome.records.size(), 1u);
  // CSS reads "\2022 " as one character (the blank ends the escape): the backslash arrived intact.
  EXPECT_EQ(outcome.records[0].value("before", nlohmann::json()), std::string("\"\xE2\x80\xA2it's\""));
}

// Markup that names its elements after document members: no script of the page, only names.
TEST_F(SolutionPageInBrowser, ElementsNamedAfterDocumentMembersBreakNeitherTheStyleNorTheHeight) {
  const std::string sheet = "p::before { content: \"styled\"; }";
  const auto answer = [](const std::string& prefix) {
    std::string html = "<p>Before the form</p><img name=\"" + prefix + "querySelector\"><img name=\"" +
                       prefix + "createElement\"><img name=\"" + prefix + "head\"><img name=\"" + prefix +
                       "documentElement\"><form name=\"" + prefix + "body\"><input name=\"" + prefix +
                       "getBoundingClientRect\"></form>";
    for (int i = 0; i < 6; ++i) html += "<p>Paragraph " + std::to_string(i) + " after the form.</p>";
    return html;
  };
  auto named = load(rowPage(answer(""), sheet), 375, 600);
  auto plain = load(rowPage(answer("not-"), sheet), 375, 600);

  const auto namedOutcome = finish(named);
  const auto plainOutcome = finish(plain);
  const double expected = postedHeight(plainOutcome);
  EXPECT_NEAR(postedHeight(namedOutcome), expected, 1) << "the whole page, not the form's box";
  EXPECT_GT(expected, 150);
  ASSERT_EQ(namedOutcome.records.size(), 1u);
  EXPECT_EQ(namedOutcome.records[0].value("before", nlohmann::json()), "\"styled\"")
      << "the page is unstyled";
}

// A lazy image in view does not hold the load event: it arrives after the page has reported.
TEST_F(SolutionPageInBrowser, ALazyImageThatArrivesAfterTheLoadGrowsTheReportedHeight) {
  const std::string picture =
      "<svg xmlns='http://www.w3.org/2000/svg' width='300' height='900'><rect width='300' "
      "height='900'/></svg>";
  images.setAnswer("GET", "/late.svg", support::Answer(200, picture, "image/svg+xml"));
  images.hold("GET", "/late.svg");
  auto visit = load(rowPage("<p>Text above the picture.</p><img loading=\"lazy\" src=\"" + images.baseURL() +
                            "/late.svg\" alt=\"\"><p>Text below.</p>"),
                    375, 600);
  ASSERT_TRUE(waitForMessages(visit, 1));
  // The picture goes out once the page has reported and is waiting for it.
  ASSERT_TRUE(waitForRequests(visit, "/late.svg", 1)) << "the page never asked for the picture";
  images.release("GET", "/late.svg");
  const auto heights = postedHeights(finish(visit, 2));
  ASSERT_EQ(heights.size(), 2u);
  EXPECT_LT(heights[0], 200);
  EXPECT_GT(heights[1], heights[0] + 800);
}

TEST_F(SolutionPageInBrowser, ADetailsOpenedAndClosedAgainIsReportedEachTime) {
  std::string answer = "<p>Short answer.</p><details id=\"more\"><summary>More</summary>";
  for (int i = 0; i < 10; ++i) answer += "<p>Hidden line " + std::to_string(i) + "</p>";
  answer += "</details><p>End.</p>";
  const std::string toggle =
      "Document.prototype.getElementById.call(document, 'more').toggleAttribute('open');";
  auto visit = load(rowPage(answer), 375, 600, {toggle, toggle});
  const auto heights = postedHeights(finish(visit, 3));
  ASSERT_EQ(heights.size(), 3u);
  EXPECT_GT(heights[1], heights[0] + 200) << "opened";
  EXPECT_EQ(heights[2], heights[0]) << "closed again";
}

TEST_F(SolutionPageInBrowser, AnAbsolutelyPlacedNoteBelowTheTextCounts) {
  auto visit =
      load(rowPage("<p>Short.</p><div style=\"position: absolute; top: 300px\">A note.</div>"), 375, 600);
  EXPECT_GE(postedHeight(finish(visit)), 315);
}

}  // namespace
}  // namespace tarvik::views
