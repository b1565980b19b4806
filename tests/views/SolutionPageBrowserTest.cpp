// The solution page as a real browser runs it: the page a solution row builds (wrapper, injected style and
// height scripts, the service's HTML) is loaded in headless Chromium, in real time. The harness plays the
// row's part: a page of its own on the loopback server holds the row's page in a frame as wide as the row,
// takes every height the row would take (finite, 0 to the row's maximum) as the frame's height, and stands
// in for the "sizeNotification" message handler by sending each message to the loopback server. As the
// review screen does, it takes each height where the row stands, without loading the page again: also the
// height a page reports when it loads again (the row laid out anew), unless the page has said that its
// height follows its view's and reports no less than the row holds: then the row keeps its height and
// follows what the new page's later changes move, until the page says it does not follow its view, or a
// change would leave the row nothing. Like the row, it hears nothing from a page it has begun to replace.
// As the screen, it keeps a row's height and that word for each orientation, and a turn of the screen lays
// the row out anew at the other orientation's. The row's user scripts are injected at the
// end of its document, marked with the page's script nonce as a privileged injector would. A person's actions
// on the page (opening a <details>, laying the row out again, ...) are the harness's steps: each runs once
// the page has settled, that is once it has posted nothing for a number of frames after the frame last took a
// height. Other steps run in the very moment the frame takes a changed height, as a person's tap may. The
// harness tells the server when the page settles and, after a longer quiet, when it is idle, each time with
// how far its content reaches below the row; a test reads what the page posted once it is idle, so that a
// page which goes on posting fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/HeadlessChromium.h"
#include "support/LoopbackService.h"
#include "support/ScratchFolder.h"
#include "tarvik/platform/Storyboard.h"
#include "tarvik/platform/Uuid.h"
#include "views/ChromiumTest.h"
#include "views/LibraryResources.h"
#include "views/review/ReviewViewController.h"
#include "views/review/SolutionsCell.h"

namespace tarvik::views {
namespace {

namespace fs = std::filesystem;

// The message handler's stand-in inside the row's page: it tells the harness that a page has started, and
// each message goes to the harness with what the page's first paragraph shows before its text (the style
// sheet's mark) and the attributes of the page's root (where the page's own scripts would leave a mark).
// The DOM is reached through the prototypes, so that the stand-in survives the named elements of a page.
const std::string kStandIn =
    "(function () {\n"
    "  var doc = document, D = Document.prototype, E = Element.prototype, harness = window.parent;\n"
    "  var page = harness.tarvikPageStarted();\n"
    "  window.webkit = {messageHandlers: {sizeNotification: {postMessage: function (message) {\n"
    "    var first = D.querySelector.call(doc, 'body p');\n"
    "    var root = Object.getOwnPropertyDescriptor(D, 'documentElement').get.call(doc);\n"
    "    harness.tarvikMessage(page, message, first ? getComputedStyle(first, '::before').content : null,\n"
    "                          E.getAttributeNames.call(root).join(' '));\n"
    "  }}}};\n"
    "})();\n";

// Frames without a message after which the page counts as settled, and as idle.
constexpr int kSettledFrames = 30;
constexpr int kIdleFrames = 150;

// A row's width upright and turned; a row turns to the other.
constexpr int kPortraitWidth = 375;
constexpr int kLandscapeWidth = 667;

// The row's part, around the row's page at "row" beside it. Each step, and each of `withHeight`, is the
// body of a function of the row's document and window; the k-th of `withHeight` runs right after the frame
// took the k-th height that changed after a load, in the same task. A step or a `withHeight` that loads the
// page again (returning 'loads again') holds the next one back until the new page has posted: meanwhile the
// old page may still post.
std::string harnessPage(int width, int height, const std::vector<std::string>& steps,
                        const std::vector<std::string>& withHeight) {
  const auto functions = [](const std::vector<std::string>& bodies) {
    std::string list;
    for (const auto& body : bodies) list += "function (doc, win) {\n" + body + "\n},\n";
    return "[" + list + "]";
  };
  return "<!DOCTYPE html><html><head><style>html, body { margin: 0; overflow: hidden; } iframe { border: 0; "
         "display: block; }</style></head><body><iframe id=\"row\" src=\"row\" style=\"width: " +
         std::to_string(width) + "px; height: " + std::to_string(height) +
         "px\"></iframe><script>\n"
         "(function () {\n"
         "  var frame = document.getElementById('row'), maximum = " +
         std::to_string(SolutionsCell::kMaximumPageHeight) +
         ";\n"
         "  // The row's width in each orientation; the other orientation's row, as the screen keeps it.\n"
         "  var widths = [" +
         std::to_string(width) + ", " +
         std::to_string(width < kLandscapeWidth ? kLandscapeWidth : kPortraitWidth) +
         "], orientation = 0, other = null;\n"
         "  var steps = " +
         functions(steps) + ", withHeight = " + functions(withHeight) +
         ";\n"
         "  var count = 0, quiet = 0, done = 0, changes = 0, pages = 0, measured = false;\n"
         "  // Whether the page has said that its height follows its view's, and for a row that kept its "
         "height\n"
         "  // when its page loaded again, what the row holds less what that load reported.\n"
         "  var follows = false, offset = 0;\n"
         "  // What loads the page again waits for the new page's first message.\n"
         "  var reported = 0, awaited = 0;\n"
         "  var settled = false, idle = false;\n"
         "  function tell(what, query) {\n"
         "    new Image().src = what + '?n=' + count + query;\n"
         "  }\n"
         "  // How far the row's content reaches below the row.\n"
         "  function below() {\n"
         "    var doc = frame.contentDocument;\n"
         "    var root = Object.getOwnPropertyDescriptor(Document.prototype, "
         "'documentElement').get.call(doc);\n"
         "    var scrollHeight = Object.getOwnPropertyDescriptor(Element.prototype, 'scrollHeight').get;\n"
         "    return scrollHeight.call(root) - frame.contentWindow.innerHeight;\n"
         "  }\n"
         "  window.tarvikPageStarted = function () { return ++pages; };\n"
         "  window.tarvikMessage = function (page, message, before, root) {\n"
         "    if (page !== pages || awaited > pages) return;\n"
         "    count += 1;\n"
         "    quiet = 0;\n"
         "    reported = pages;\n"
         "    settled = idle = false;\n"
         "    var height = message && message.height;\n"
         "    var change = message && message.justLoaded === false;\n"
         "    var valid = typeof height === 'number' && isFinite(height) && height >= 0 && height <= "
         "maximum;\n"
         "    var was = frame.style.height, row = parseFloat(was);\n"
         "    if (valid && change && message.followsView === true) follows = true;\n"
         "    // The page does not follow its view when it says so, or when a kept height would leave the "
         "row\n"
         "    // nothing.\n"
         "    if (valid && change && (message.followsView === false || (height > 0 && height + offset <= "
         "0)))\n"
         "      follows = false, offset = 0;\n"
         "    // A measured row whose page follows its view keeps its height at a load, unless the page "
         "reports\n"
         "    // less than the row (a page sized after its view fills it); that load's later reports move "
         "it by\n"
         "    // what they move.\n"
         "    if (valid && !change && measured && follows && height < row) follows = false;\n"
         "    var keeps = valid && !change && measured && follows;\n"
         "    if (valid && !change) offset = keeps ? row - height : 0;\n"
         "    var takes = valid && !keeps;\n"
         "    if (takes) {\n"
         "      frame.style.height = Math.max(0, height + offset) + 'px';\n"
         "      measured = true;\n"
         "    }\n"
         "    tell('message', '&record=' + encodeURIComponent(JSON.stringify({n: count, page: pages,\n"
         "        message: message, before: before, root: root, row: parseFloat(frame.style.height)})));\n"
         "    if (takes && change && frame.style.height !== was && reported >= awaited &&\n"
         "        changes < withHeight.length &&\n"
         "        withHeight[changes++](frame.contentDocument, frame.contentWindow) === 'loads again')\n"
         "      awaited = pages + 1;\n"
         "  };\n"
         "  // The screen turned: the row is laid out anew in the other orientation, at the height kept for "
         "it, or\n"
         "  // unmeasured.\n"
         "  function rotate() {\n"
         "    var kept = other;\n"
         "    other = {height: frame.style.height, follows: follows, measured: measured};\n"
         "    orientation = 1 - orientation;\n"
         "    frame.style.width = widths[orientation] + 'px';\n"
         "    frame.style.height = kept && kept.measured ? kept.height : '" +
         std::to_string(static_cast<int>(ReviewViewController::kUnmeasuredRowHeight)) +
         "px';\n"
         "    follows = kept ? kept.follows : false;\n"
         "    measured = kept ? kept.measured : false;\n"
         "    offset = 0;\n"
         "    frame.contentWindow.location.reload();\n"
         "    return 'loads again';\n"
         "  }\n"
         "  function frameDone() {\n"
         "    if (count > 0 && reported >= awaited) quiet += 1;\n"
         "    if (quiet >= " +
         std::to_string(kSettledFrames) +
         " && !settled) {\n"
         "      settled = true;\n"
         "      tell('settled', '&below=' + below() + '&row=' + parseFloat(frame.style.height));\n"
         "      if (done < steps.length) {\n"
         "        if (steps[done++](frame.contentDocument, frame.contentWindow) === 'loads again')\n"
         "          awaited = pages + 1;\n"
         "        quiet = 0;\n"
         "        settled = false;\n"
         "      }\n"
         "    }\n"
         "    if (quiet >= " +
         std::to_string(kIdleFrames) +
         " && !idle) {\n"
         "      idle = true;\n"
         "      tell('idle', '&below=' + below());\n"
         "    }\n"
         "    requestAnimationFrame(frameDone);\n"
         "  }\n"
         "  requestAnimationFrame(frameDone);\n"
         "})();\n"
         "</script></body></html>";
}

// Lays the row out anew: its page loads again in a frame of the row's height. The harness counts the page
// settled only once the new page has posted, however long it takes to load.
const std::string kLayOutAgain = "win.location.reload(); return 'loads again';";

// Turns the screen, as the screen lays out its rows anew then: at the other orientation's width, and at the
// height the row kept in it, or the unmeasured one.
const std::string kRotate = "return rotate();";

// What the browser made of one page.
struct Outcome {
  nlohmann::json records = nlohmann::json::array();  // the messages the page posted, in order
  std::string identity;                              // the load identity of the page's header
  std::optional<double> below;  // how far the content reached below the row once the page was idle
};

class SolutionPageInBrowser : public testing::ChromiumTest {
 protected:
  void SetUp() override {
    ChromiumTest::SetUp();
    if (!chromium) return;  // skipped, or failed under CI
    registerLibraryResources();
  }
  void TearDown() override {
    visits.clear();  // the browsers end before their server and folder go
    server.releaseAll();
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

  // One page in the browser, under a folder of its own on the loopback server.
  struct Visit {
    std::string path;
    std::string identity;
    std::unique_ptr<support::HeadlessChromium> browser;
  };

  // Starts Chromium on the row's page in a frame of that size, which then takes each height the page posts;
  // `steps` run one after another, each once the page has settled.
  Visit& load(const std::pair<std::string, std::vector<std::string>>& rowPage, int width, int height,
              const std::vector<std::string>& steps = {}, const std::vector<std::string>& withHeight = {}) {
    auto [html, scripts] = rowPage;
    auto& visit = visits.emplace_back();
    std::smatch found;
    static const std::regex nonce("'nonce-([A-Za-z0-9-]+)'");
    static const std::regex identity(R"re(<meta name="tarvik-load" content="([^"]*)">)re");
    EXPECT_TRUE(std::regex_search(html, found, nonce)) << "the page names no script nonce";
    const std::string mark = "<script nonce=\"" + found[1].str() + "\">";
    if (std::regex_search(html, found, identity)) visit.identity = found[1].str();
    const auto name = platform::makeUuidString();
    visit.path = "/page/" + name + "/";
    html.insert(html.find("</head>"), mark + kStandIn + "</script>");
    std::string injected;
    for (const auto& script : scripts) injected += mark + script + "</script>";
    html.insert(html.rfind("</body></html>"), injected);
    server.setAnswer("GET", visit.path + "row", support::Answer(200, html, "text/html; charset=utf-8"));
    server.setAnswer(
        "GET", visit.path,
        support::Answer(200, harnessPage(width, height, steps, withHeight), "text/html; charset=utf-8"));
    visit.browser = std::make_unique<support::HeadlessChromium>(
        *chromium, folder / ("profile-" + name), server.baseURL() + visit.path, width, std::max(height, 800));
    EXPECT_TRUE(visit.browser->started()) << "Chromium did not start";
    return visit;
  }

  // The harness's reports of that kind ("message", "settled", "idle") so far, in the order they came.
  std::vector<support::RecordedRequest> reports(const Visit& visit, const std::string& kind) const {
    std::vector<support::RecordedRequest> found;
    for (auto& request : server.requests()) {
      if (request.path == visit.path + kind) found.push_back(std::move(request));
    }
    return found;
  }

  // Polls `found` until it yields something, the browser has ended, or a long time has passed.
  template <typename Found>
  auto waitUntil(Visit& visit, Found found) -> decltype(found()) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (std::chrono::steady_clock::now() < deadline) {
      if (auto value = found()) return value;
      if (!visit.browser->running()) return found();  // what arrived before it ended
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return {};
  }

  // Waits until the harness has made a report of that kind after at least `messages` messages, and
  // returns the first such report.
  std::optional<support::RecordedRequest> reportAfter(Visit& visit, const std::string& kind, int messages) {
    return waitUntil(visit, [&]() -> std::optional<support::RecordedRequest> {
      for (auto& report : reports(visit, kind)) {
        if (std::stoi(report.queryValue("n").value_or("0")) >= messages) return std::move(report);
      }
      return std::nullopt;
    });
  }

  // The same, returning the number of messages the harness had then.
  std::optional<int> waitFor(Visit& visit, const std::string& kind, int messages) {
    const auto report = reportAfter(visit, kind, messages);
    if (!report) return std::nullopt;
    return std::stoi(report->queryValue("n").value_or("0"));
  }

  // Waits until the server (`on`, or the harness's own) has had a request for `path`.
  bool waitForRequest(Visit& visit, const std::string& path, const support::LoopbackService* on = nullptr) {
    return waitUntil(visit, [&] {
      const auto requests = (on ? *on : server).requests();
      return std::any_of(requests.begin(), requests.end(),
                         [&](const auto& request) { return request.path == path; });
    });
  }

  std::string seenPaths() const {
    std::string paths;
    for (const auto& request : server.requests()) paths += request.path + " ";
    return paths;
  }

  // Each time the page settled so far: the row's height, and how far its content reached below the row.
  std::vector<double> settledRows(const Visit& visit) const { return settled(visit, "row"); }
  std::vector<double> settledBelow(const Visit& visit) const { return settled(visit, "below"); }
  std::vector<double> settled(const Visit& visit, const std::string& what) const {
    std::vector<double> values;
    for (const auto& report : reports(visit, "settled")) {
      values.push_back(std::stod(report.queryValue(what).value_or("-1")));
    }
    return values;
  }

  // Waits until the page is idle after at least `count` messages, then reads what it posted.
  Outcome finish(Visit& visit, int count = 1) {
    const auto idle = reportAfter(visit, "idle", count);
    EXPECT_TRUE(idle) << "the page never went quiet after " << count
                      << " messages; the server saw: " << seenPaths();
    auto outcome = posted(visit);
    if (const auto below = idle ? idle->queryValue("below") : std::nullopt) outcome.below = std::stod(*below);
    return outcome;
  }

  // What the page has posted so far.
  Outcome posted(const Visit& visit) const {
    Outcome outcome;
    outcome.identity = visit.identity;
    std::map<int, nlohmann::json> byNumber;
    for (const auto& request : reports(visit, "message")) {
      auto record = nlohmann::json::parse(request.queryValue("record").value_or(""), nullptr, false);
      if (record.is_object() && record.value("n", nlohmann::json()).is_number_integer()) {
        const int number = record.value("n", 0);
        byNumber[number] = std::move(record);
      }
    }
    for (auto& [number, record] : byNumber) outcome.records.push_back(std::move(record));
    return outcome;
  }

  // The heights the page posted, in order, each checked against the message contract: the first of each
  // load is the load's own.
  static std::vector<double> postedHeights(const Outcome& outcome) {
    std::vector<double> heights;
    int page = 0;
    for (const auto& record : outcome.records) {
      const auto message = record.value("message", nlohmann::json::object());
      const int from = record.value("page", 0);
      EXPECT_EQ(message.value("justLoaded", nlohmann::json()), from != page) << record;
      page = from;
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

  // Once idle, the page has posted its load's height, a taller one as its <details> opened, and one
  // taller by more than `by` as `what` happened; nothing lies below the row.
  void expectOpenedThenGrew(Visit& visit, double by, const char* what) {
    const auto outcome = finish(visit, 3);
    const auto heights = postedHeights(outcome);
    ASSERT_EQ(heights.size(), 3u) << outcome.records;
    EXPECT_GT(heights[1], heights[0] + 50) << "opened";
    EXPECT_GT(heights[2], heights[1] + by) << what;
    EXPECT_EQ(outcome.below, 0);
  }

  // The one height the page posted.
  static double postedHeight(const Outcome& outcome) {
    const auto heights = postedHeights(outcome);
    EXPECT_EQ(heights.size(), 1u) << "one message for a page that does not change: " << outcome.records;
    return heights.size() == 1 ? heights[0] : -1;
  }

  // What a message said of whether the page's height follows its view's.
  static nlohmann::json followsViewOf(const nlohmann::json& record) {
    return record.value("message", nlohmann::json()).value("followsView", nlohmann::json());
  }

  // Some message of the page said that its height follows its view's.
  static void expectFoundToFollowItsView(const Outcome& outcome) {
    EXPECT_TRUE(std::any_of(outcome.records.begin(), outcome.records.end(),
                            [](const auto& record) { return followsViewOf(record) == true; }))
        << "the page never found that its height follows its view's: " << outcome.records;
  }

  // The page settled that many times, each time with nothing below the row.
  void expectNothingBelowAtEachSettle(const Visit& visit, const Outcome& outcome, std::size_t settles) const {
    const auto below = settledBelow(visit);
    ASSERT_EQ(below.size(), settles) << outcome.records;
    for (std::size_t at = 0; at < below.size(); ++at)
      EXPECT_EQ(below[at], 0) << "settle " << at << ": " << outcome.records;
  }

  // The row's height after each message.
  static std::vector<double> rowHeights(const Outcome& outcome) {
    std::vector<double> heights;
    for (const auto& record : outcome.records) heights.push_back(record.value("row", -1.0));
    return heights;
  }

  // The attributes of the page's root when it last posted.
  static std::string rootAttributes(const Outcome& outcome) {
    if (outcome.records.empty()) return {};
    return outcome.records.back().value("root", std::string());
  }

  support::LoopbackService server;
  support::ScratchFolder folder{"page"};
  std::list<Visit> visits;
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
  auto& inTallView = load(shortPage, 375, 2000);
  auto& inShortView = load(shortPage, 375, 300);
  auto& tallInShortView = load(rowPage(tallSolution()), 375, 300);

  const auto tall = finish(inTallView);
  const double contentHeight = postedHeight(tall);
  EXPECT_LT(contentHeight, 600) << "the content's height, not the view's";
  EXPECT_EQ(rootAttributes(tall).find("data-page-script"), std::string::npos)
      << "an inline script of the page ran";
  EXPECT_EQ(rootAttributes(tall).find("data-page-onerror"), std::string::npos)
      << "an event attribute of the page ran";

  // The same content in a short view reports the same height: a row shrinks back with its content.
  EXPECT_NEAR(postedHeight(finish(inShortView)), contentHeight, 1);
  // More content than the view holds reports all of it.
  EXPECT_GT(postedHeight(finish(tallInShortView)), std::max(300.0, contentHeight) + 500);
}

TEST_F(SolutionPageInBrowser, AStyleSheetWithQuotesBackslashesAndEscapesIsAppliedUnchanged) {
  const std::string sheet = "p::before { content: \"\\2022 it's\"; }\r\nbody { margin: 0; }\n/* </style> */";
  auto& visit = load(rowPage("<p>Styled</p>", sheet), 375, 400);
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
    std::string html = "<p>Before the form</p>";
    for (const char* member :
         {"querySelector", "createElement", "head", "documentElement", "fonts", "addEventListener"}) {
      html += "<img name=\"" + prefix + member + "\">";
    }
    html += "<form name=\"" + prefix + "body\"><input name=\"" + prefix + "getBoundingClientRect\"></form>";
    for (int i = 0; i < 6; ++i) html += "<p>Paragraph " + std::to_string(i) + " after the form.</p>";
    return html;
  };
  auto& named = load(rowPage(answer(""), sheet), 375, 600);
  auto& plain = load(rowPage(answer("not-"), sheet), 375, 600);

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
  server.setAnswer("GET", "/late.svg", support::Answer(200, picture, "image/svg+xml"));
  server.hold("GET", "/late.svg");
  auto& visit = load(rowPage("<p>Text above the picture.</p><img loading=\"lazy\" src=\"" + server.baseURL() +
                             "/late.svg\" alt=\"\"><p>Text below.</p>"),
                     375, 600);
  ASSERT_TRUE(waitFor(visit, "settled", 1)) << "the server saw: " << seenPaths();
  // The picture goes out once the page has reported and settled while waiting for it.
  ASSERT_TRUE(waitForRequest(visit, "/late.svg")) << "the page never asked for the picture";
  server.release("GET", "/late.svg");
  const auto heights = postedHeights(finish(visit, 2));
  ASSERT_EQ(heights.size(), 2u);
  EXPECT_LT(heights[0], 200);
  EXPECT_GT(heights[1], heights[0] + 800);
}

// A person's step: opens or closes the <details> of that id.
std::string toggling(const std::string& id) {
  return "Document.prototype.getElementById.call(doc, '" + id + "').toggleAttribute('open');";
}

const std::string kToggleMore = toggling("more");

// A person's step: ticks or unticks the checkbox of id "tick".
const std::string kTick = "Document.prototype.getElementById.call(doc, 'tick').click();";

std::string detailsAnswer(const std::string& before, const std::string& after = "", bool open = false) {
  std::string answer = before + "<details id=\"more\"" + (open ? " open" : "") + "><summary>More</summary>";
  for (int i = 0; i < 10; ++i) answer += "<p>Hidden line " + std::to_string(i) + "</p>";
  return answer + "</details>" + after;
}

// A case of a page table: its name and the service's answer.
struct PageCase {
  const char* name;
  std::string answer;
};

void PrintTo(const PageCase& value, std::ostream* out) {
  *out << value.name;
}

// A <details> a person opens and closes again, wherever it sits: in the text, in a page whose root and
// body are styled as tall as the view (which would otherwise keep the opened height), or inside an
// absolutely placed box (whose growth resizes neither the root nor the body).
class DetailsInPage : public SolutionPageInBrowser, public ::testing::WithParamInterface<PageCase> {};

TEST_P(DetailsInPage, IsReportedOpenedAndClosedOnceEach) {
  auto& visit = load(rowPage(GetParam().answer), 375, 600, {kToggleMore, kToggleMore});
  const auto heights = postedHeights(finish(visit, 3));
  ASSERT_EQ(heights.size(), 3u) << "opened and closed, once each";
  EXPECT_GT(heights[1], heights[0] + 200) << "opened";
  EXPECT_EQ(heights[2], heights[0]) << "closed again";
}

INSTANTIATE_TEST_SUITE_P(
    SolutionPageInBrowser, DetailsInPage,
    ::testing::Values(PageCase{"InTheText", detailsAnswer("<p>Short answer.</p>", "<p>End.</p>")},
                      PageCase{"InAPageAsTallAsItsView",
                               detailsAnswer("<style>html, body { height: 100% }</style><p>Short answer.</p>",
                                             "<p>End.</p>")},
                      PageCase{"InAnAbsolutelyPlacedBox",
                               "<p>Short answer.</p><div style=\"position: absolute; top: 40px\">" +
                                   detailsAnswer("") + "</div>"}),
    [](const auto& info) { return std::string(info.param.name); });

// A person opens the next <details> in the very moment the row takes the height the last one's opening
// posted: each is reported, whichever frame the view's new height lands in, and nothing is left below the
// row.
TEST_F(SolutionPageInBrowser, ADetailsOpenedAsTheRowTakesAHeightIsReported) {
  constexpr int kCount = 4;
  const auto answer = [](bool open) {
    std::string html = "<p>Short answer.</p>";
    for (int i = 0; i < kCount; ++i) {
      html += "<details id=\"d" + std::to_string(i) + "\"" + (open ? " open" : "") + "><summary>More " +
              std::to_string(i) + "</summary>";
      for (int line = 0; line < 4; ++line) html += "<p>Hidden line " + std::to_string(line) + "</p>";
      html += "</details>";
    }
    return html;
  };
  const auto opening = [](int i) { return toggling("d" + std::to_string(i)); };
  std::vector<std::string> withHeight;
  for (int i = 1; i < kCount; ++i) withHeight.push_back(opening(i));
  auto& allOpen = load(rowPage(answer(true)), 375, 600);
  auto& visit = load(rowPage(answer(false)), 375, 600, {opening(0)}, withHeight);

  const double expected = postedHeight(finish(allOpen));
  const auto outcome = finish(visit, kCount + 1);
  const auto heights = postedHeights(outcome);
  ASSERT_EQ(heights.size(), static_cast<std::size_t>(kCount + 1)) << outcome.records;
  for (std::size_t at = 1; at < heights.size(); ++at) EXPECT_GT(heights[at], heights[at - 1] + 50);
  EXPECT_EQ(heights.back(), expected);
  EXPECT_EQ(outcome.below, 0) << "content below the row";
}

// The row laid out anew keeps its height, and still follows a <details> opened and closed afterwards.
TEST_F(SolutionPageInBrowser, ARowLaidOutAgainFollowsItsPagesLaterChanges) {
  auto& visit = load(rowPage(detailsAnswer("<p>Short answer.</p>", "<p>End.</p>")), 375, 600,
                     {kLayOutAgain, kToggleMore, kToggleMore});
  const auto outcome = finish(visit, 4);
  const auto heights = postedHeights(outcome);
  const auto rows = rowHeights(outcome);
  ASSERT_EQ(heights.size(), 4u) << outcome.records;
  EXPECT_EQ(heights[1], heights[0]) << "the page loaded again";
  EXPECT_GT(heights[2], heights[0] + 200) << "opened";
  EXPECT_EQ(heights[3], heights[0]) << "closed again";
  EXPECT_EQ(rows, heights);
  EXPECT_EQ(outcome.below, 0);
}

// A <details open> the person closes, then the row laid out anew: the page loads again open, and the row
// takes all of it.
TEST_F(SolutionPageInBrowser, APageThatLoadsAgainInAnotherStateIsShownWhole) {
  auto& visit = load(rowPage(detailsAnswer("<p>Short answer.</p>", "<p>End.</p>", true)), 375, 600,
                     {kToggleMore, kLayOutAgain});
  const auto outcome = finish(visit, 3);
  const auto heights = postedHeights(outcome);
  ASSERT_EQ(heights.size(), 3u) << outcome.records;
  EXPECT_LT(heights[1], heights[0] - 200) << "closed";
  EXPECT_EQ(heights[2], heights[0]) << "loaded again, open";
  EXPECT_EQ(rowHeights(outcome), heights);
  EXPECT_EQ(outcome.below, 0);
}

// Content the document gains in the very task in which the row takes a height is the page's own change,
// not the view's.
TEST_F(SolutionPageInBrowser, ContentAddedAsTheRowTakesAHeightIsReported) {
  const std::string adding =
      "var added = doc.createElement('p'); added.textContent = 'Added as the row took its height.'; "
      "doc.body.appendChild(added);";
  auto& visit =
      load(rowPage(detailsAnswer("<p>Short answer.</p>", "<p>End.</p>")), 375, 600, {kToggleMore}, {adding});
  expectOpenedThenGrew(visit, 10, "the paragraph added");
}

// A font file of the machine's (Chromium needs one to show any text).
std::optional<std::string> someInstalledFont() {
  std::vector<fs::path> found;
  std::error_code error;
  for (fs::recursive_directory_iterator it("/usr/share/fonts", error), end; !error && it != end;
       it.increment(error)) {
    const auto extension = it->path().extension();
    if (extension == ".ttf" || extension == ".otf") found.push_back(it->path());
  }
  if (found.empty()) return std::nullopt;
  std::sort(found.begin(), found.end());
  std::ifstream file(found.front(), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

// A web font that arrives after the load, three times the size of the one it replaces, for lines inside a
// placed box (which resize neither the root nor the body): only the font's own event tells of it.
TEST_F(SolutionPageInBrowser, AWebFontThatArrivesAfterTheLoadIsReported) {
  const auto font = someInstalledFont();
  ASSERT_TRUE(font) << "no font file under /usr/share/fonts";
  server.setAnswer("GET", "/late.ttf", support::Answer(200, *font, "font/ttf"));
  server.hold("GET", "/late.ttf");
  std::string answer =
      "<style>@font-face { font-family: Late; src: url(" + server.baseURL() +
      "/late.ttf); size-adjust: 300%; }</style><p>Short answer.</p>"
      "<div style=\"position: absolute; top: 40px\"><details id=\"more\"><summary>More</summary>";
  for (int i = 0; i < 4; ++i)
    answer += "<p style=\"font-family: Late; line-height: normal\">Line " + std::to_string(i) + "</p>";
  answer += "</details></div>";
  // The font is asked for once the person opens the <details> that uses it.
  auto& visit = load(rowPage(answer), 375, 600, {kToggleMore});
  ASSERT_TRUE(waitFor(visit, "message", 2)) << "the server saw: " << seenPaths();
  ASSERT_TRUE(waitForRequest(visit, "/late.ttf")) << "the page never asked for its font";
  server.release("GET", "/late.ttf");
  expectOpenedThenGrew(visit, 50, "the font arrived");
}

// Two pictures without a size that arrive close together: the second lands anywhere from the moment the
// row takes the height the first one posted to a frame later. Each load is a browser of its own, whose
// pictures come from a server of their own; a few wait for their pictures at once, and then get them one
// load after the other, the second a little later each time. The pictures are lazy images, or pictures of
// the page's style sheet, which no event tells of, in a box the person shows once the page has settled (at
// the load they would hold the load back).
struct PicturesCase {
  const char* name;
  std::string (*answer)(const std::string& pictures);  // the answer showing `pictures`/a.svg and b.svg
  std::vector<std::string> steps;                      // what has the page ask for its pictures
};

void PrintTo(const PicturesCase& value, std::ostream* out) {
  *out << value.name;
}

class TwoPicturesArrivingCloseTogether : public SolutionPageInBrowser,
                                         public ::testing::WithParamInterface<PicturesCase> {};

TEST_P(TwoPicturesArrivingCloseTogether, AreBothReported) {
  const std::string picture =
      "<svg xmlns='http://www.w3.org/2000/svg' width='300' height='400'><rect width='300' "
      "height='400'/></svg>";
  struct Load {
    int gap;  // milliseconds between the releases of the two pictures
    std::unique_ptr<support::LoopbackService> pictures = std::make_unique<support::LoopbackService>();
    Visit* visit = nullptr;
    std::size_t before = 0;  // messages the page had posted before its pictures came
  };
  std::vector<Load> loads;
  for (int gap = 0; gap <= 40; gap += 2) loads.push_back({gap});
  constexpr std::size_t kAtOnce = 7;
  for (std::size_t wave = 0; wave < loads.size(); wave += kAtOnce) {
    const auto waveBegin = loads.begin() + static_cast<std::ptrdiff_t>(wave);
    const auto waveEnd = loads.begin() + static_cast<std::ptrdiff_t>(std::min(loads.size(), wave + kAtOnce));
    for (auto entry = waveBegin; entry != waveEnd; ++entry) {
      auto& pictures = *entry->pictures;
      for (const char* path : {"/a.svg", "/b.svg"}) {
        pictures.setAnswer("GET", path, support::Answer(200, picture, "image/svg+xml"));
        pictures.hold("GET", path);
      }
      entry->visit = &load(rowPage(GetParam().answer(pictures.baseURL())), 375, 600, GetParam().steps);
    }
    for (auto entry = waveBegin; entry != waveEnd; ++entry) {
      auto& visit = *entry->visit;
      const auto& pictures = *entry->pictures;
      ASSERT_TRUE(waitFor(visit, "settled", 1)) << "the server saw: " << seenPaths();
      ASSERT_TRUE(waitForRequest(visit, "/a.svg", &pictures) && waitForRequest(visit, "/b.svg", &pictures))
          << "the page never asked for its pictures";
    }
    for (auto entry = waveBegin; entry != waveEnd; ++entry) {
      entry->before = posted(*entry->visit).records.size();
      entry->pictures->release("GET", "/a.svg");
      std::this_thread::sleep_for(std::chrono::milliseconds(entry->gap));
      entry->pictures->release("GET", "/b.svg");
    }
    for (auto entry = waveBegin; entry != waveEnd; ++entry) {
      const auto outcome = finish(*entry->visit, static_cast<int>(entry->before) + 1);
      // A running page takes its share of the machine from the next wave.
      entry->visit->browser.reset();
      entry->pictures.reset();
      const auto heights = postedHeights(outcome);
      ASSERT_GE(heights.size(), 2u) << entry->gap << " ms apart: " << outcome.records;
      EXPECT_GT(heights.back(), heights[0] + 2 * 400 - 10) << entry->gap << " ms apart: " << outcome.records;
      EXPECT_EQ(outcome.below, 0) << entry->gap << " ms apart";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    SolutionPageInBrowser, TwoPicturesArrivingCloseTogether,
    ::testing::Values(PicturesCase{"LazyImages",
                                   [](const std::string& pictures) {
                                     return "<p>Text above the pictures.</p><img loading=\"lazy\" src=\"" +
                                            pictures + "/a.svg\" alt=\"\"><img loading=\"lazy\" src=\"" +
                                            pictures + "/b.svg\" alt=\"\"><p>Text below.</p>";
                                   },
                                   {}},
                      PicturesCase{
                          "StyleSheetPictures",
                          [](const std::string& pictures) {
                            return "<style>.a { content: url(" + pictures + "/a.svg) } .b { content: url(" +
                                   pictures +
                                   "/b.svg) }</style><p>Text above the pictures.</p><div id=\"pictures\" "
                                   "hidden><div class=\"a\"></div><div class=\"b\"></div></div><p>Text "
                                   "below.</p>";
                          },
                          {"Document.prototype.getElementById.call(doc, 'pictures').hidden = false;"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The row's width and height change in one step (a rotation): the text reflows, and its new height is
// reported.
TEST_F(SolutionPageInBrowser, ANewWidthIsReportedAlsoWhenTheHeightChangesWithIt) {
  std::string text;
  for (int i = 0; i < 8; ++i)
    text += "<p>Line " + std::to_string(i) + " of an answer that wraps when narrow.</p>";
  auto& narrow = load(rowPage(text), 200, 600);
  auto& visit = load(rowPage(text), 375, 600,
                     {"var row = win.frameElement; row.style.width = '200px'; "
                      "row.style.height = (parseFloat(row.style.height) + 40) + 'px';"});
  const double expected = postedHeight(finish(narrow));
  const auto outcome = finish(visit, 2);
  const auto heights = postedHeights(outcome);
  ASSERT_EQ(heights.size(), 2u) << outcome.records;
  EXPECT_GT(heights[1], heights[0] + 40) << "the text reflowed";
  EXPECT_EQ(heights[1], expected);
  EXPECT_EQ(outcome.below, 0);
}

// A page that lays its body out itself keeps its layout, and the height reported holds all of it; a block
// body holds its children's margins, also where its own margin would otherwise take the last one in. The
// two boxes are 60 px with a 20 px margin below, and 40 px with 30 px below: side by side they take 80 px.
struct BodyLayoutCase {
  const char* name;
  std::string style;
  double height;
};

void PrintTo(const BodyLayoutCase& value, std::ostream* out) {
  *out << value.name;
}

class BodyLaidOutByThePage : public SolutionPageInBrowser,
                             public ::testing::WithParamInterface<BodyLayoutCase> {};

TEST_P(BodyLaidOutByThePage, KeepsItsLayoutAndReportsAllOfIt) {
  auto& visit = load(rowPage(GetParam().style + "<div style=\"height: 60px; margin-bottom: 20px\">One</div>"
                                                "<div style=\"height: 40px; margin-bottom: 30px\">Two</div>"),
                     375, 600);
  const auto outcome = finish(visit);
  EXPECT_EQ(postedHeight(outcome), GetParam().height);
  EXPECT_EQ(outcome.below, 0);
}

INSTANTIATE_TEST_SUITE_P(
    SolutionPageInBrowser, BodyLaidOutByThePage,
    ::testing::Values(
        BodyLayoutCase{"Block", "<style>body { margin-bottom: 10px }</style>", 60 + 20 + 40 + 30 + 10},
        BodyLayoutCase{"FlexColumns", "<style>body { display: flex; gap: 12px }</style>", 60 + 20},
        BodyLayoutCase{"GridColumns",
                       "<style>body { display: grid; grid-template-columns: 1fr 1fr; gap: 12px "
                       "}</style>",
                       60 + 20}),
    [](const auto& info) { return std::string(info.param.name); });

// `count` lines of an answer.
std::string lines(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += "<p>Line " + std::to_string(i) + " of the answer.</p>";
  return text;
}

// A block of class "short", 432 px tall, shown only in views no taller than 400 px.
const std::string kShortViewsBlockStyle =
    "<style>.short { display: none; height: 432px } @media (max-height: 400px) { .short { display: block } "
    "}</style>";

// Content sized after the view: the row takes each height the page posts, which makes the view taller. A
// page settles within a few messages and then stays quiet, at a height no more than its text needs and
// what the page's style adds in the view it first sat in, and keeps that height however often its row is
// laid out again. A box as tall as the view is as tall as the row that holds it, so what follows that box
// lies below the row: no row sized to its content can do better. Where the page only asks its root and
// body to be as tall as the view, the wrapper makes them as tall as their content, and everything shows.
struct SizedAfterViewCase {
  const char* name;
  std::string style;  // how the page sizes itself after the view
  std::string open;   // around the text
  std::string close;
  double extra;     // what the page adds to its text's own height when the view is no taller than the text
  bool showsAll;    // whether the row holds all of the page
  int width = 375;  // the row's: 375 in portrait, 667 in landscape
};

void PrintTo(const SizedAfterViewCase& value, std::ostream* out) {
  *out << value.name;
}

class PageSizedAfterItsView : public SolutionPageInBrowser,
                              public ::testing::WithParamInterface<SizedAfterViewCase> {};

TEST_P(PageSizedAfterItsView, SettlesAndKeepsItsRowsHeightWhenTheRowIsLaidOutAgain) {
  const auto text = lines(4);
  const auto& param = GetParam();
  auto& plain = load(rowPage(text), param.width, 60);
  auto& styled = load(rowPage(param.style + param.open + text + param.close), param.width, 60,
                      {kLayOutAgain, kLayOutAgain, kLayOutAgain});

  const double textHeight = postedHeight(finish(plain));
  const auto settledAfter = waitFor(styled, "settled", 1);
  ASSERT_TRUE(settledAfter) << "the page never settled; the server saw: " << seenPaths();
  EXPECT_LE(*settledAfter, 3) << "messages before the page settled";
  const auto outcome = finish(styled, *settledAfter + 3);
  ASSERT_GE(outcome.records.size(), static_cast<std::size_t>(*settledAfter));
  EXPECT_EQ(outcome.records[static_cast<std::size_t>(*settledAfter - 1)].value("page", 0), 1)
      << "the page was loaded again before it settled: " << outcome.records;
  postedHeights(outcome);  // each message against the contract
  const auto rows = rowHeights(outcome);
  ASSERT_EQ(rows.size(), static_cast<std::size_t>(*settledAfter + 3))
      << "one message from each load of the page after it settled: " << outcome.records;
  const double settled = rows[static_cast<std::size_t>(*settledAfter - 1)];
  for (std::size_t at = static_cast<std::size_t>(*settledAfter); at < rows.size(); ++at) {
    EXPECT_EQ(outcome.records[at].value("page", 0), static_cast<int>(at) - *settledAfter + 2);
    EXPECT_EQ(rows[at], settled) << "the row grew when it was laid out again: " << outcome.records;
  }
  EXPECT_LE(settled, textHeight + param.extra + 1)
      << "the row grew past what the text needs: " << outcome.records;
  if (param.showsAll) {
    EXPECT_GE(settled, textHeight) << "the text is cut off";
    EXPECT_EQ(outcome.below, 0) << "content below the row";
  }
}

INSTANTIATE_TEST_SUITE_P(
    SolutionPageInBrowser, PageSizedAfterItsView,
    ::testing::Values(
        SizedAfterViewCase{"RootAndBodyAsTallAsTheView",
                           "<style>html, body { height: 100% } body { padding-bottom: 20px }</style>", "", "",
                           20, true},
        // A box at least as tall as the view it first sat in (60 px, and the margin of its paragraph that
        // does not collapse through it), with text after it.
        SizedAfterViewCase{"BoxAsTallAsTheView", "", "<div style=\"min-height: 100vh\"><p>Intro.</p></div>",
                           "", 80, false},
        SizedAfterViewCase{"BoxAsTallAsTheViewInLandscape", "",
                           "<div style=\"min-height: 100vh\"><p>Intro.</p></div>", "", 80, false, 667},
        // Twice and half as tall as the view: 120 px and 30 px in the first view, and the same margin.
        SizedAfterViewCase{"BoxTwiceAsTallAsTheView", "",
                           "<div style=\"min-height: 200vh\"><p>Intro.</p></div>", "", 140, false},
        SizedAfterViewCase{"BoxTwiceAsTallAsTheViewInLandscape", "",
                           "<div style=\"min-height: 200vh\"><p>Intro.</p></div>", "", 140, false, 667}),
    [](const auto& info) { return std::string(info.param.name); });

// A page whose layout depends on its view's height without growing as fast as its view: a row exists in
// which it fits, or, where it has one layout for short views and another for tall ones, a row that holds the
// taller. The row reaches it from the view it first sat in, and holds all of the page after the load, after
// each of two lay-outs anew, and in the other orientation and back again, where it settles where it was.
struct FittingCase {
  const char* name;
  std::string answer;
  int width;
  int height;        // of the view the page first sits in
  double least = 0;  // the least row that holds the page's taller layout
};

void PrintTo(const FittingCase& value, std::ostream* out) {
  *out << value.name;
}

class PageThatFitsARow : public SolutionPageInBrowser, public ::testing::WithParamInterface<FittingCase> {};

TEST_P(PageThatFitsARow, ReachesItWhereverTheRowIsLaidOut) {
  const auto& param = GetParam();
  auto& visit =
      load(rowPage(param.answer), param.width, param.height, {kLayOutAgain, kLayOutAgain, kRotate, kRotate});
  const auto outcome = finish(visit);
  postedHeights(outcome);  // each message against the contract
  // After the load, each lay-out anew, the turn and the turn back.
  expectNothingBelowAtEachSettle(visit, outcome, 5);
  const auto rows = settledRows(visit);
  ASSERT_EQ(rows.size(), 5u) << outcome.records;
  for (std::size_t at = 0; at < rows.size(); ++at)
    EXPECT_GE(rows[at], param.least) << "settle " << at << ": " << outcome.records;
  for (const std::size_t at : {1, 2, 4})
    EXPECT_EQ(rows[at], rows[0]) << "settle " << at << ": " << outcome.records;
  EXPECT_EQ(outcome.below, 0);
}

INSTANTIATE_TEST_SUITE_P(
    SolutionPageInBrowser, PageThatFitsARow,
    ::testing::Values(
        // 300 x 400, no wider than the row, and 40% of it in a landscape view: 365 x 50 is one.
        FittingCase{"PictureCappedInLandscape",
                    "<style>.picture { display: block; max-width: 100%; height: auto } @media (orientation: "
                    "landscape) { .picture { max-width: 40% } }</style>" +
                        lines(4) +
                        "<img class=\"picture\" width=\"300\" height=\"400\" alt=\"\" "
                        "src=\"data:image/svg+xml,%3Csvg xmlns='http://www.w3.org/2000/svg' width='300' "
                        "height='400'%3E%3C/svg%3E\">" +
                        lines(6),
                    365, 50},
        // Shown once the row is 500 px tall, which the text alone makes it.
        FittingCase{"BlockOfTallViews",
                    "<style>.tall { display: none; height: 108px } @media (min-height: 500px) { .tall { "
                    "display: block } }</style><div style=\"height: 520px\">Text.</div><div "
                    "class=\"tall\">Shown in tall views.</div>",
                    kPortraitWidth, 60},
        // Shown only in short views, such as the one the page first sits in: no row fits both layouts.
        FittingCase{
            "BlockOfShortViews",
            kShortViewsBlockStyle + "<p>One line.</p><div class=\"short\">Shown in short views.</div>",
            kPortraitWidth, 50, 432},
        FittingCase{"BlockHalfAsTallAsTheView", "<div style=\"height: 50vh\"></div>" + lines(3),
                    kPortraitWidth, 60},
        FittingCase{"PaddingOfAFifthOfTheView", "<div style=\"padding: 20vh 0\">" + lines(3) + "</div>",
                    kPortraitWidth, 60}),
    [](const auto& info) { return std::string(info.param.name); });

// A tick that unfolds a panel over a transition of its height, on a page whose height does not follow its
// view's: the row ends holding all of it, whichever frames the view's new heights land in.
TEST_F(SolutionPageInBrowser, AHeightTransitionIsFollowedToItsEnd) {
  const auto answer = [](bool ticked) {
    std::string html =
        "<style>.panel { max-height: 0; overflow: hidden; transition: max-height 0.5s linear } "
        "#tick:checked + .panel { max-height: 1000px }</style><p>Short answer.</p><input type=\"checkbox\" "
        "id=\"tick\"" +
        std::string(ticked ? " checked" : "") + "><div class=\"panel\">";
    for (int i = 0; i < 10; ++i) html += "<p>Folded line " + std::to_string(i) + "</p>";
    return html + "</div><p>End.</p>";
  };
  auto& unfolded = load(rowPage(answer(true)), 375, 600);
  auto& visit = load(rowPage(answer(false)), 375, 600, {kTick});
  const double expected = postedHeight(finish(unfolded));
  const auto outcome = finish(visit, 2);
  const auto heights = postedHeights(outcome);
  ASSERT_GE(heights.size(), 2u);
  EXPECT_GT(expected, heights[0] + 200);
  EXPECT_EQ(rowHeights(outcome).back(), expected) << outcome.records;
  EXPECT_EQ(outcome.below, 0);
}

// A page whose height follows its view's moves its row only by what its own content moves: a box at
// least as tall as the view (in a row of 60 px at first), and then what the case is about.
std::string afterViewSizedBox(const std::string& after) {
  return "<div style=\"min-height: 100vh\"><p>Intro.</p></div>" + after;
}

// A tick whose only effect is a colour that fades changes no height.
TEST_F(SolutionPageInBrowser, ATickThatChangesNoHeightMovesNoRowOfAPageSizedAfterItsView) {
  auto& visit =
      load(rowPage(afterViewSizedBox(
               "<style>label { transition: color 0.2s } input:checked + label { color: #c00 }</style>"
               "<input type=\"checkbox\" id=\"tick\"><label for=\"tick\">Tick me</label><p>End.</p>")),
           375, 60, {kTick, kTick, kTick, kTick});
  const auto outcome = finish(visit);
  postedHeights(outcome);  // each message against the contract
  const auto rows = rowHeights(outcome);
  ASSERT_FALSE(rows.empty());
  for (const double row : rows) EXPECT_EQ(row, rows[0]) << outcome.records;
}

// A <details> below a block half as tall as the view, opened in the very moment the row takes the first
// height of its climb, closed, and the row laid out anew: nothing lies below the row at any settle.
TEST_F(SolutionPageInBrowser, ADetailsOpenedAsTheRowClimbsToWhereItsPageFitsIsFollowed) {
  auto& visit = load(
      rowPage("<div style=\"height: 50vh\"></div>" + detailsAnswer("<p>Short answer.</p>", "<p>End.</p>")),
      375, 60, {kToggleMore, kLayOutAgain}, {kToggleMore});
  const auto outcome = finish(visit);
  postedHeights(outcome);
  // Open after the climb, closed, laid out anew.
  expectNothingBelowAtEachSettle(visit, outcome, 3);
  const auto rows = settledRows(visit);
  ASSERT_EQ(rows.size(), 3u) << outcome.records;
  EXPECT_GT(rows[0], rows[1] + 100) << outcome.records;
}

// A panel of the page's own that unfolds over a transition of its height, ticked four times: the row
// follows it open, and each time it folds the row is back where it loaded.
TEST_F(SolutionPageInBrowser, APanelThatUnfoldsMovesTheRowOfAPageSizedAfterItsViewAndBack) {
  auto& visit = load(
      rowPage(afterViewSizedBox(
          "<style>.panel { max-height: 0; overflow: hidden; transition: max-height 0.5s linear } "
          "#tick:checked + .panel { max-height: 300px }</style><input type=\"checkbox\" id=\"tick\"><div "
          "class=\"panel\">" +
          lines(6) + "</div><p>End.</p>")),
      375, 60, {kTick, kTick, kTick, kTick});
  const auto outcome = finish(visit);
  postedHeights(outcome);
  expectFoundToFollowItsView(outcome);
  const auto rows = settledRows(visit);
  // Settled at the load, then after each tick.
  ASSERT_EQ(rows.size(), 5u) << outcome.records;
  for (const std::size_t at : {1, 3}) EXPECT_GT(rows[at], rows[0] + 150) << "opened: " << outcome.records;
  for (const std::size_t at : {2, 4}) EXPECT_NEAR(rows[at], rows[0], 3) << "closed: " << outcome.records;
}

// A <details> opened and closed six times: each opening moves the row by what it adds, each closing back.
TEST_F(SolutionPageInBrowser, ADetailsMovesTheRowOfAPageSizedAfterItsViewByWhatItAdds) {
  auto& visit = load(rowPage(afterViewSizedBox(detailsAnswer("", "<p>End.</p>"))), 375, 60,
                     std::vector<std::string>(6, kToggleMore));
  const auto outcome = finish(visit, 8);
  postedHeights(outcome);
  const auto rows = rowHeights(outcome);
  // The load's height, the page's word that its height follows its view's, one message for each toggle.
  ASSERT_EQ(rows.size(), 8u) << outcome.records;
  EXPECT_EQ(outcome.records[1].value("message", nlohmann::json()).value("followsView", false), true);
  EXPECT_EQ(rows[1], rows[0]);
  EXPECT_GT(rows[2], rows[0] + 200) << "opened";
  EXPECT_EQ(rows[3], rows[0]) << "closed";
  for (std::size_t at = 4; at < rows.size(); ++at) {
    EXPECT_EQ(rows[at], rows[at % 2 == 0 ? 2 : 3]) << "toggle " << at - 1 << ": " << outcome.records;
  }
}

// The same where everything on the page eases its changes: the box's as the view moves too, and the page's
// own as its style sheet arrives. The row settles, and each toggle takes it back to the same rows.
TEST_F(SolutionPageInBrowser, ADetailsIsFollowedOnAPageSizedAfterItsViewThatEasesEverything) {
  auto& visit = load(rowPage("<style>* { transition: all 0.2s }</style>" +
                             afterViewSizedBox(detailsAnswer("", "<p>End.</p>"))),
                     375, 60, std::vector<std::string>(6, kToggleMore));
  const auto outcome = finish(visit, 8);
  postedHeights(outcome);
  expectFoundToFollowItsView(outcome);
  const auto rows = settledRows(visit);
  // Settled at the load, then after each toggle.
  ASSERT_EQ(rows.size(), 7u) << outcome.records;
  EXPECT_GT(rows[1], rows[0] + 200) << "opened";
  for (std::size_t at = 2; at < rows.size(); ++at) {
    EXPECT_EQ(rows[at], rows[at % 2 == 0 ? 0 : 1]) << "toggle " << at << ": " << outcome.records;
  }
}

// A box as tall as the view that eases its size: each move of the view sets a transition going, which is
// the view's part too. Watched for 8 s, and laid out anew once, the row stays where it settled.
TEST_F(SolutionPageInBrowser, AViewSizedBoxThatEasesItsSizeKeepsItsRowWhereItSettled) {
  auto& visit =
      load(rowPage("<div style=\"min-height: 100vh; transition: min-height 0.3s\"><p>Intro.</p></div>"
                   "<p>End.</p>"),
           375, 60, {kLayOutAgain});
  ASSERT_TRUE(waitFor(visit, "message", 1)) << "the server saw: " << seenPaths();
  std::this_thread::sleep_for(std::chrono::seconds(8));
  ASSERT_TRUE(visit.browser->running());
  const auto settled = reportAfter(visit, "settled", 1);
  ASSERT_TRUE(settled) << "the page never settled: " << posted(visit).records;
  const auto settledAfter = std::stoi(settled->queryValue("n").value_or("0"));
  const auto outcome = posted(visit);
  const auto rows = rowHeights(outcome);
  ASSERT_GE(rows.size(), static_cast<std::size_t>(settledAfter));
  EXPECT_EQ(outcome.records.back().value("page", 0), 2) << "laid out anew once: " << outcome.records;
  const double where = rows[static_cast<std::size_t>(settledAfter - 1)];
  for (std::size_t at = static_cast<std::size_t>(settledAfter); at < rows.size(); ++at) {
    EXPECT_NEAR(rows[at], where, 30) << outcome.records;
  }
}

// A style change that nothing in the document shows (a pointer's :hover; here a rule of the page's style
// sheet changed) grows a line in the very task in which the row takes the height of an opened <details>:
// the page may take its view for the cause, but what it does next shows otherwise. Once the pointer has
// left, the <details> is closed and the row laid out anew, twice, nothing lies below the row, and the row
// never held none of the text, also where the line grew by more than the row held.
class AChangeNothingShows : public SolutionPageInBrowser, public ::testing::WithParamInterface<int> {};

TEST_P(AChangeNothingShows, AsTheRowTakesAHeightHidesNoTextOnceThePageChangesAgain) {
  const auto padding = [](const std::string& value) {
    return "Document.prototype.getElementById.call(doc, 'hover').sheet.cssRules[0].style.paddingBottom = '" +
           value + "';";
  };
  auto& visit =
      load(rowPage("<style id=\"hover\">.line { }</style><p class=\"line\">A line a pointer rests on.</p>" +
                   detailsAnswer("<p>Short answer.</p>", "<p>End.</p>")),
           375, 600, {kToggleMore, padding(""), kToggleMore, kLayOutAgain, kLayOutAgain},
           {padding(std::to_string(GetParam()) + "px")});
  const auto outcome = finish(visit);
  const auto heights = postedHeights(outcome);
  const auto rows = rowHeights(outcome);
  ASSERT_FALSE(rows.empty());
  for (const double row : rows) EXPECT_GT(row, 100) << outcome.records;
  EXPECT_EQ(rows.back(), heights[0]) << "closed again, as at the load: " << outcome.records;
  const auto below = settledBelow(visit);
  // At the load, with the line grown, after it shrank back, after the close, and after each lay-out.
  ASSERT_EQ(below.size(), 6u) << outcome.records;
  for (std::size_t at = 2; at < below.size(); ++at)
    EXPECT_EQ(below[at], 0) << "settle " << at << ": " << outcome.records;
  EXPECT_EQ(outcome.below, 0);
}

// By 200 px, less than the row holds; by 600 px, more.
INSTANTIATE_TEST_SUITE_P(SolutionPageInBrowser, AChangeNothingShows, ::testing::Values(200, 600),
                         [](const auto& info) { return "LineGrowsBy" + std::to_string(info.param); });

// A block shown only in short views, inside an open <details>: closed, and its row laid out anew twice,
// the row holds all of the page at each settle.
TEST_F(SolutionPageInBrowser, AShortViewsBlockInAClosedDetailsLeavesNothingBelowTheRow) {
  auto& visit =
      load(rowPage(kShortViewsBlockStyle +
                   detailsAnswer("<p>Short answer.</p>",
                                 "<div class=\"short\">Shown in short views.</div><p>End.</p>", true)),
           375, 600, {kToggleMore, kLayOutAgain, kLayOutAgain});
  const auto outcome = finish(visit);
  postedHeights(outcome);
  expectNothingBelowAtEachSettle(visit, outcome, 4);
}

// A page found to follow its view (a box twice as tall as it) whose own change would take its row to
// nothing at the height it last posted: ticked, the box is as tall as at the load, with its <details>
// closed first. The page's finding that it does not follow its view is posted though the height stays,
// and the row laid out anew takes that load's height rather than keeping its own.
TEST_F(SolutionPageInBrowser, AFindingWithAnUnchangedHeightIsPostedAndTheNextLoadTaken) {
  auto& visit = load(
      rowPage(
          "<style>.box { min-height: 200vh } #tick:checked ~ .box { min-height: 0; height: 120px } #more > "
          "div { height: 100px }</style><input type=\"checkbox\" id=\"tick\"><div class=\"box\"></div>"
          "<details id=\"more\" open><summary>More</summary><div></div></details><p>End.</p>"),
      375, 60, {kToggleMore, kTick, kLayOutAgain});
  const auto outcome = finish(visit);
  const auto heights = postedHeights(outcome);
  const auto& records = outcome.records;
  const auto said = [&](std::size_t at) { return followsViewOf(records[at]); };
  std::size_t reload = 0;
  while (reload < records.size() && records[reload].value("page", 0) == 1) ++reload;
  ASSERT_GE(reload, 2u) << records;
  ASSERT_LT(reload, records.size()) << "never laid out anew: " << records;
  EXPECT_EQ(said(reload - 1), false) << records;
  EXPECT_EQ(heights[reload - 1], heights[reload - 2]) << records;
  EXPECT_EQ(said(reload - 2), true) << records;
  EXPECT_EQ(records[reload].value("row", -1.0), heights[reload]) << "the row kept its height: " << records;
}

// A line whose padding pulses by 10 px without end, while the row is laid out anew twice: the row stays
// within the animation's reach.
TEST_F(SolutionPageInBrowser, AnEndlessAnimationKeepsTheRowOfAPageSizedAfterItsViewWithinItsReach) {
  std::vector<std::string> withHeight(31);
  withHeight[10] = withHeight[30] = kLayOutAgain;
  auto& visit = load(
      rowPage(afterViewSizedBox("<style>@keyframes pulse { to { padding-bottom: 10px } } .pulse { animation: "
                                "pulse 0.5s linear infinite alternate }</style><p class=\"pulse\">A pulsing "
                                "line.</p><p>End.</p>")),
      375, 60, {}, withHeight);
  ASSERT_TRUE(waitUntil(visit,
                        [&] {
                          const auto records = posted(visit).records;
                          return !records.empty() && records.back().value("page", 0) == 3;
                        }))
      << "not laid out anew twice; the server saw: " << seenPaths();
  std::this_thread::sleep_for(std::chrono::seconds(8));
  ASSERT_TRUE(visit.browser->running());
  const auto outcome = posted(visit);
  postedHeights(outcome);
  const auto rows = rowHeights(outcome);
  for (const double row : rows) EXPECT_NEAR(row, rows[0], 30) << rows.size() << " messages";
}

// A note placed below the text counts, and shows, also where the page's own markup (the case's answer,
// which the note follows) makes the body static again, or gives it no box.
class PlacedNote : public SolutionPageInBrowser, public ::testing::WithParamInterface<PageCase> {};

TEST_P(PlacedNote, BelowTheTextCounts) {
  auto& visit = load(
      rowPage(GetParam().answer + "<p>Short.</p><div style=\"position: absolute; top: 300px\">A note.</div>"),
      375, 600);
  const auto outcome = finish(visit);
  EXPECT_GE(postedHeight(outcome), 315);
  EXPECT_EQ(outcome.below, 0);
}

INSTANTIATE_TEST_SUITE_P(
    SolutionPageInBrowser, PlacedNote,
    ::testing::Values(PageCase{"InTheBody", ""},
                      PageCase{"BodyRestyledByAStyleSheet", "<style>body { position: static }</style>"},
                      PageCase{"BodyRestyledByItsOwnTag", "<body style=\"position: static\">"},
                      // A body with no box of its own has no height or overflow of its own either.
                      PageCase{"BodyWithoutABox", "<style>body { display: contents }</style>"},
                      PageCase{"InlineBody", "<style>body { display: inline }</style>"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarvik::views
