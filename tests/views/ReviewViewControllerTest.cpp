#include "views/review/ReviewViewController.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "network/TarvikClientService.h"
#include "sdk/ObjectExtensions.h"
#include "support/ServiceScope.h"
#include "tarvik/drivers/Drivers.h"
#include "tarvik/platform/Application.h"
#include "tarvik/platform/Device.h"
#include "tarvik/platform/Storyboard.h"
#include "views/LibraryResources.h"
#include "views/ReviewTestSupport.h"
#include "views/review/SolutionsCell.h"

namespace tarvik::views {
namespace {

using platform::IndexPath;
using platform::NavigationPolicy;
using ::testing::ElementsAre;
using testing::eventNames;
using testing::eventsReceived;
using testing::pageReportsChange;
using testing::pageReportsHeight;
using ::testing::UnorderedElementsAre;
using testing::waitForEvents;

// What a person sees on an open row before its page has reported its height.
constexpr double kUnmeasuredRowHeight = 50;

// The root container's side: the verdicts it heard, and what it looked at when it heard each.
struct RootContainer : ReviewViewControllerDelegate {
  std::vector<bool> verdicts;
  std::function<void(bool)> onVerdict;
  void exitAction() override {}
  void needHelpAction(bool didSolveQuery) override {
    verdicts.push_back(didSolveQuery);
    if (onVerdict) onVerdict(didSolveQuery);
  }
};

// Two articles as the service sends them: solution HTML a browser would rewrite, a title link on each.
const std::string kSearchAnswer = R"json([
  {"resource_id": "res-1", "title": "Resetting your password", "solutions": [
    {"id": "sol-a", "content": "<p>Open <b>Settings</b><br/>then <a href='https://help.example.com/reset'>reset</a>.</p>",
     "metadata": {"title": "Reset", "subtitle": "Account settings", "url": "https://help.example.com/reset"}},
    {"id": "sol-b", "content": "<table><tr><td>Say &quot;unlock&quot;</td></tr></table><img src='x.png' />",
     "metadata": {"title": "Locked", "subtitle": "Locked accounts", "url": "https://help.example.com/locked"}}]},
  {"resource_id": "res-2", "title": "Billing", "solutions": [
    {"id": "sol-c", "content": "<p>Invoices are monthly.</p>",
     "metadata": {"title": "Invoices", "subtitle": "Invoices", "url": "https://help.example.com/billing"}}]}
])json";

class ReviewScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    registerLibraryResources();
    network::AnalyticsManager::resetQueryId();
    platform::Application::shared().reset();
    platform::Device::current().orientation = platform::DeviceOrientation::portrait;
    screenBounds = platform::Screen::main().bounds;
    service().setAnswer("POST", "/v1/solutions/search", support::Answer(200, kSearchAnswer));
  }
  void TearDown() override {
    platform::Device::current().orientation = platform::DeviceOrientation::portrait;
    platform::Screen::main().bounds = screenBounds;
    platform::Application::shared().reset();
    network::AnalyticsManager::resetQueryId();
  }

  support::LoopbackService& service() { return scope.service(); }

  // What the service found for the question, read by the library's own client.
  std::vector<network::FAQ> search() {
    network::testing::Delivery<network::Result<std::vector<network::FAQ>>> found;
    client->getFAQs("password", found.completion());
    EXPECT_TRUE(found.wait());
    service().clearRequests();
    EXPECT_TRUE(found.get().isSuccess());
    return found.get().isSuccess() ? found.get().value() : std::vector<network::FAQ>{};
  }

  // Builds and shows the screen as the root container does.
  std::shared_ptr<ReviewViewController> show(std::vector<network::FAQ> faqs) {
    auto screen = std::dynamic_pointer_cast<ReviewViewController>(
        platform::Storyboard("main").instantiateViewController(className<ReviewViewController>()));
    EXPECT_TRUE(screen);
    screen->faqs = std::move(faqs);
    screen->delegate = root;
    screen->appearance = std::make_shared<TarvikAppearance>();
    screen->analyticsManager = analytics;
    EXPECT_TRUE(host->view());
    host->present(screen, false);
    drivers::runUntilIdle();
    screen->faqsTableView->layoutIfNeeded();
    // Events are fire and forget, each on its own exchange: those sent together may arrive in any order.
    EXPECT_TRUE(waitForEvents(service(), 2));
    EXPECT_THAT(eventNames(service()), UnorderedElementsAre("intercept_shown", "solutions_viewed"));
    return screen;
  }

  // The events received after the screen was shown, waiting for `count` of them first.
  std::vector<testing::ReceivedEvent> laterEvents(std::size_t count) {
    EXPECT_TRUE(waitForEvents(service(), 2 + count));
    drivers::runUntilIdle();
    auto events = eventsReceived(service());
    events.erase(events.begin(), events.begin() + std::min<std::size_t>(2, events.size()));
    return events;
  }
  std::vector<std::string> laterEventNames(std::size_t count) {
    std::vector<std::string> names;
    for (const auto& event : laterEvents(count)) names.push_back(event.name);
    return names;
  }

  static std::shared_ptr<SolutionsCell> row(ReviewViewController& screen, IndexPath indexPath) {
    screen.faqsTableView->layoutIfNeeded();
    return std::dynamic_pointer_cast<SolutionsCell>(screen.faqsTableView->cellForRow(indexPath));
  }

  // The web view of the first solution's row.
  static std::shared_ptr<platform::WebView> firstPage(ReviewViewController& screen) {
    auto first = row(screen, {0, 0});
    EXPECT_TRUE(first && first->isExpanded());
    return first ? first->webView()
                 : std::make_shared<platform::WebView>(platform::Rect(), platform::WebViewConfiguration{});
  }

  // Lays the first row out anew as a person does, closing and opening it, or as its scrolling back into
  // view does, reloading the whole list. Either loads its page again.
  static void closeAndOpen(ReviewViewController& screen) {
    ASSERT_TRUE(drivers::tap(*row(screen, {0, 0})->arrowBtn));
    ASSERT_TRUE(drivers::tap(*row(screen, {0, 0})->arrowBtn));
  }
  static void reloadList(ReviewViewController& screen) { screen.faqsTableView->reloadData(); }

  support::ServiceScope scope;
  platform::Rect screenBounds;
  std::shared_ptr<network::TarvikClientService> client =
      std::make_shared<network::TarvikClientService>("api-key-1", -42, "conn-7", std::string("SESSION-9"));
  std::shared_ptr<network::AnalyticsManager> analytics =
      std::make_shared<network::AnalyticsManager>("SESSION-9", EnvironmentMode::Development, client);
  std::shared_ptr<platform::ViewController> host = std::make_shared<platform::ViewController>();
  std::shared_ptr<RootContainer> root = std::make_shared<RootContainer>();
};

TEST_F(ReviewScreen, OpensTheFirstSolutionAtFiftyPointsUntilItsPageReportsThenAtThatHeight) {
  auto screen = show(search());
  EXPECT_EQ(screen->solutionsHelpedLabel->text(), "Do these solutions help?");
  ASSERT_TRUE(screen->solvedBtn->image());
  EXPECT_TRUE(screen->solvedBtn->image()->isTemplate);
  auto first = row(*screen, {0, 0});
  ASSERT_TRUE(first);
  EXPECT_EQ(first->webViewHeight(), kUnmeasuredRowHeight);
  EXPECT_FALSE(first->activityIndicatorView->hidden);
  EXPECT_TRUE(first->activityIndicator->isAnimating());
  // The untrusted page: no page scripts, no file: base URL, the solution's HTML inside the wrapper.
  const auto& page = first->webView()->currentPage();
  ASSERT_TRUE(page && page->html);
  EXPECT_FALSE(first->webView()->configuration().allowsContentJavaScript);
  EXPECT_FALSE(page->url) << "the page resolves nothing against the library's files";
  EXPECT_NE(page->html->find("reset</a>.</p>"), std::string::npos);
  EXPECT_NE(page->html->find("Content-Security-Policy"), std::string::npos);
  for (const auto closed : {IndexPath{0, 1}, IndexPath{1, 0}}) {
    EXPECT_EQ(row(*screen, closed)->webViewHeight(), 0);
    EXPECT_EQ(row(*screen, closed)->webView()->currentPage()->url, "about:blank");
  }

  // The row takes the height where it stands: its page is not loaded again.
  const auto reloads = screen->faqsTableView->reloads().size();
  const auto load = first->webView()->currentPage()->loadIdentifier;
  ASSERT_TRUE(pageReportsHeight(*first->webView(), 320));
  first = row(*screen, {0, 0});
  EXPECT_EQ(first->webViewHeight(), 320);
  EXPECT_TRUE(first->activityIndicatorView->hidden);
  EXPECT_FALSE(first->webView()->scrollView()->isScrollEnabled);
  EXPECT_EQ(screen->faqsTableView->heightForRow({0, 0}), first->fittingHeight());
  EXPECT_EQ(screen->contentHeightPortrait.at({0, 0}), 320);
  EXPECT_EQ(first->webView()->currentPage()->loadIdentifier, load);
  EXPECT_EQ(screen->faqsTableView->reloads().size(), reloads);

  // Later the page grows (a late image, a <details> opened) and shrinks again: the row follows each
  // height where it stands, without loading its page again.
  for (const double height : {900.0, 140.0}) {
    ASSERT_TRUE(pageReportsChange(*first->webView(), height));
    first = row(*screen, {0, 0});
    ASSERT_TRUE(first);
    EXPECT_EQ(first->webViewHeight(), height);
    EXPECT_TRUE(first->activityIndicatorView->hidden);
    EXPECT_EQ(screen->faqsTableView->heightForRow({0, 0}), first->fittingHeight());
    EXPECT_EQ(screen->faqsTableView->rectForRow({0, 1}).origin.y,
              screen->faqsTableView->rectForRow({0, 0}).maxY());
    EXPECT_EQ(first->webView()->currentPage()->loadIdentifier, load);
    EXPECT_EQ(screen->faqsTableView->reloads().size(), reloads);
  }
  // Bounded as the first height is.
  ASSERT_TRUE(pageReportsChange(*first->webView(), 1e9));
  EXPECT_EQ(row(*screen, {0, 0})->webViewHeight(), 140);
}

// A page that loads again in another state than it was left in (a <details> the person closed loads open
// again) is shown whole: the row laid out anew (closed and opened, or the whole list reloaded as when it
// scrolls back into view) takes the height its page reports at load.
TEST_F(ReviewScreen, ARowLaidOutAgainTakesTheHeightItsPageReportsAtLoad) {
  auto screen = show(search());
  ASSERT_TRUE(pageReportsHeight(*firstPage(*screen), 500));
  for (const auto layOut : {&ReviewScreen::closeAndOpen, &ReviewScreen::reloadList}) {
    ASSERT_TRUE(pageReportsChange(*firstPage(*screen), 300));
    EXPECT_EQ(row(*screen, {0, 0})->webViewHeight(), 300);
    layOut(*screen);
    // Taken where the row stands: the page is not loaded again.
    const auto reloads = screen->faqsTableView->reloads().size();
    const auto load = firstPage(*screen)->currentPage()->loadIdentifier;
    ASSERT_TRUE(pageReportsHeight(*firstPage(*screen), 500));
    EXPECT_EQ(row(*screen, {0, 0})->webViewHeight(), 500);
    EXPECT_EQ(screen->contentHeightPortrait.at({0, 0}), 500);
    EXPECT_EQ(firstPage(*screen)->currentPage()->loadIdentifier, load);
    EXPECT_EQ(screen->faqsTableView->reloads().size(), reloads);
  }
}

// A page whose height follows its view's reports more each time it loads in a taller row. It finds so when
// its view moves under it, as the row takes its load's height; from then on its row laid out anew keeps its
// height, and follows what that load's later changes move. In the other orientation, where its page has
// not said so, the row takes what its page reports.
TEST_F(ReviewScreen, ARowWhosePageFollowsItsViewKeepsItsHeightAndFollowsWhatItsPageMoves) {
  auto screen = show(search());
  ASSERT_TRUE(pageReportsHeight(*firstPage(*screen), 116));
  // The row took 116, its view grew with it, and the content sized after the view too.
  ASSERT_TRUE(pageReportsChange(*firstPage(*screen), 116, true));
  EXPECT_EQ(row(*screen, {0, 0})->webViewHeight(), 116);
  for (const auto layOut :
       {&ReviewScreen::closeAndOpen, &ReviewScreen::reloadList, &ReviewScreen::closeAndOpen}) {
    const double kept = row(*screen, {0, 0})->webViewHeight();
    const auto load = firstPage(*screen)->currentPage()->loadIdentifier;
    layOut(*screen);
    ASSERT_NE(firstPage(*screen)->currentPage()->loadIdentifier, load) << "the row loaded its page again";
    const double loadTime = kept + 66;  // as tall as the row, and what the page's view-sized box adds
    ASSERT_TRUE(pageReportsHeight(*firstPage(*screen), loadTime));
    EXPECT_EQ(row(*screen, {0, 0})->webViewHeight(), kept);
    EXPECT_EQ(screen->contentHeightPortrait.at({0, 0}), kept);
    // A <details> opened in the new page; the page then finds that its height follows its view's.
    ASSERT_TRUE(pageReportsChange(*firstPage(*screen), loadTime + 200));
    EXPECT_EQ(row(*screen, {0, 0})->webViewHeight(), kept + 200);
    ASSERT_TRUE(pageReportsChange(*firstPage(*screen), loadTime + 200, true));
    EXPECT_EQ(row(*screen, {0, 0})->webViewHeight(), kept + 200);
    // Left open when the list reloads, closed again otherwise.
    if (layOut == &ReviewScreen::reloadList) continue;
    ASSERT_TRUE(pageReportsChange(*firstPage(*screen), loadTime, true));
    EXPECT_EQ(row(*screen, {0, 0})->webViewHeight(), kept);
  }
  EXPECT_EQ(screen->contentHeightPortrait.at({0, 0}), 316);

  drivers::rotate(*screen, platform::DeviceOrientation::landscapeLeft);
  ASSERT_TRUE(pageReportsHeight(*firstPage(*screen), 120));
  reloadList(*screen);
  ASSERT_TRUE(pageReportsHeight(*firstPage(*screen), 150));
  EXPECT_EQ(row(*screen, {0, 0})->webViewHeight(), 150);
  drivers::rotate(*screen, platform::DeviceOrientation::portrait);
  EXPECT_EQ(row(*screen, {0, 0})->webViewHeight(), 316);
}

// A page as the browser runs one sized after its view: at each load it reports its view's height and what
// its text adds; when its view moves under it, it finds that its height follows its view's and says so
// with the height it last posted. The screen loads it once and settles.
TEST_F(ReviewScreen, APageSizedAfterItsViewIsLoadedOnceAndSettles) {
  constexpr double kText = 66;
  auto screen = show(search());
  std::set<std::uint64_t> loads;
  std::optional<std::uint64_t> reported;
  double posted = 0;
  double view = 0;
  for (int round = 0; round < 10; ++round) {
    drivers::runUntilIdle();
    auto page = firstPage(*screen);
    const auto load = page->currentPage()->loadIdentifier;
    loads.insert(load);
    if (reported != load) {
      reported = load;
      view = row(*screen, {0, 0})->webViewHeight();
      posted = view + kText;
      ASSERT_TRUE(pageReportsHeight(*page, posted));
    } else if (row(*screen, {0, 0})->webViewHeight() != view) {
      view = row(*screen, {0, 0})->webViewHeight();
      ASSERT_TRUE(pageReportsChange(*page, posted, true));
    }
  }
  EXPECT_EQ(loads.size(), 1u) << "the page was loaded again for what it reported";
  EXPECT_EQ(row(*screen, {0, 0})->webViewHeight(), kUnmeasuredRowHeight + kText);
}

// A page taken for one that follows its view (something it cannot see moved it as its view moved) says so
// when it finds otherwise, reports less at a load than the row it loaded in, or reports a change that the
// row's kept height would take to nothing: each way its row takes its whole height again, and later loads
// are taken as they come.
TEST_F(ReviewScreen, ARowForgetsThatItsPageFollowsItsViewWhenThePageShowsOtherwise) {
  auto screen = show(search());
  // What the page posts at its load, or later, and the row's height then.
  const auto loads = [&](double height, double shown) {
    ASSERT_TRUE(pageReportsHeight(*firstPage(*screen), height));
    EXPECT_EQ(row(*screen, {0, 0})->webViewHeight(), shown);
  };
  const auto changes = [&](double height, std::optional<bool> followsView, double shown) {
    ASSERT_TRUE(pageReportsChange(*firstPage(*screen), height, followsView));
    EXPECT_EQ(row(*screen, {0, 0})->webViewHeight(), shown);
  };
  const auto followsView = [&] {
    closeAndOpen(*screen);
    loads(519, 519);
    changes(519, true, 519);
    closeAndOpen(*screen);
    loads(719, 519);  // kept as the view's part
  };
  followsView();
  // The page changes again, moving the row by what it moved; then it finds it does not follow its view.
  changes(359, std::nullopt, 159);
  changes(359, false, 359);
  changes(159, std::nullopt, 159);
  closeAndOpen(*screen);
  loads(300, 300);

  // Less at a load than the row it loaded in: a page sized after its view would fill it.
  followsView();
  reloadList(*screen);
  loads(159, 159);
  changes(200, std::nullopt, 200);
  reloadList(*screen);
  loads(400, 400);

  // A change that the kept height would take to nothing (a <details> closed, by more than the row kept
  // off its load's height): the row takes the page's whole height, and later loads as they come.
  followsView();
  changes(119, std::nullopt, 119);
  closeAndOpen(*screen);
  loads(300, 300);
}

// A change is reported only after the load's own report, which may have been refused; a change of a row
// not yet measured is its first height.
TEST_F(ReviewScreen, AChangeOfARowNotYetMeasuredIsItsFirstHeight) {
  auto screen = show(search());
  const auto reloads = screen->faqsTableView->reloads().size();
  ASSERT_TRUE(pageReportsChange(*row(*screen, {0, 0})->webView(), 260));
  EXPECT_EQ(row(*screen, {0, 0})->webViewHeight(), 260);
  EXPECT_EQ(screen->faqsTableView->reloads().size(), reloads);
  EXPECT_TRUE(row(*screen, {0, 0})->activityIndicatorView->hidden);
}

TEST_F(ReviewScreen, ArticleTitlesAreLightBlueLinksAndTheListEndsAboveTheButtons) {
  auto screen = show(search());
  for (int section = 0; section < 2; ++section) {
    auto title = drivers::findAll<platform::TextView>(*screen->faqsTableView->headerView(section));
    ASSERT_EQ(title.size(), 1u);
    const auto& text = title[0]->attributedText();
    ASSERT_TRUE(text);
    EXPECT_EQ(text->string, section == 0 ? "Resetting your password" : "Billing");
    EXPECT_EQ(text->attributes.font, platform::Font::named("HelveticaNeue-Light", 18));
    EXPECT_EQ(text->attributes.foregroundColor, (platform::Color{74 / 255.0, 144 / 255.0, 226 / 255.0, 1}));
  }
  EXPECT_EQ(screen->faqsTableView->contentInset.bottom, 80);
  EXPECT_EQ(screen->faqsTableView->scrollIndicatorInsets.bottom, 80);
}

TEST_F(ReviewScreen, OpeningAndClosingRowsSendsTheirEventsAndSizesEachRowByItsOwnPage) {
  auto screen = show(search());
  const auto intercept = eventsReceived(service());
  ASSERT_EQ(intercept.size(), 2U);
  const auto& shown = intercept[0].name == "intercept_shown" ? intercept[0] : intercept[1];
  EXPECT_EQ(shown.metadata.value("solution_ids", nlohmann::json()),
            nlohmann::json({"sol-a", "sol-b", "sol-c"}));

  ASSERT_TRUE(drivers::tap(*row(*screen, {0, 1})->arrowBtn));
  auto second = row(*screen, {0, 1});
  EXPECT_TRUE(second->isExpanded());
  EXPECT_EQ(second->webViewHeight(), kUnmeasuredRowHeight);
  ASSERT_EQ(laterEvents(1).size(), 1u);

  // Both open pages report; each row takes its own page's height, whichever was configured last.
  ASSERT_TRUE(pageReportsHeight(*row(*screen, {0, 0})->webView(), 210));
  ASSERT_TRUE(pageReportsHeight(*row(*screen, {0, 1})->webView(), 90));
  EXPECT_EQ(row(*screen, {0, 0})->webViewHeight(), 210);
  EXPECT_EQ(row(*screen, {0, 1})->webViewHeight(), 90);

  ASSERT_TRUE(drivers::tap(*row(*screen, {0, 0})->arrowBtnContainerView));
  auto first = row(*screen, {0, 0});
  EXPECT_FALSE(first->isExpanded());
  EXPECT_EQ(first->webViewHeight(), 0);
  EXPECT_EQ(first->webView()->currentPage()->url, "about:blank");
  ASSERT_EQ(laterEvents(2).size(), 2u);
  // Opened again, it shows its measured height at once.
  ASSERT_TRUE(drivers::tap(*first->arrowBtn));
  EXPECT_EQ(row(*screen, {0, 0})->webViewHeight(), 210);

  std::vector<std::string> seen;
  for (const auto& event : laterEvents(3)) {
    seen.push_back(event.name + " " + event.metadata.value("solution_id", std::string()));
  }
  EXPECT_THAT(seen,
              ElementsAre("expand_suggestion sol-b", "close_suggestion sol-a", "expand_suggestion sol-a"));
}

TEST_F(ReviewScreen, AHeightCountsOnlyFromTheRowsOwnWebViewAndCurrentLoad) {
  auto screen = show(search());
  ASSERT_TRUE(drivers::tap(*row(*screen, {0, 1})->arrowBtn));
  auto first = row(*screen, {0, 0});
  auto second = row(*screen, {0, 1});
  const auto firstIdentity = testing::loadIdentityOf(*first->webView());
  const auto firstLoad = first->webView()->currentPage()->loadIdentifier;

  // Whatever the second row's page posts, it never sizes the first row.
  drivers::deliverScriptMessage(*second->webView(), "sizeNotification",
                                {{"justLoaded", true}, {"height", 700}, {"load", firstIdentity}});
  EXPECT_EQ(row(*screen, {0, 0})->webViewHeight(), kUnmeasuredRowHeight);
  // A message that names another load of the row's own page does not count either.
  drivers::deliverScriptMessage(*first->webView(), "sizeNotification",
                                {{"justLoaded", true}, {"height", 700}, {"load", firstIdentity + "0"}});
  EXPECT_EQ(row(*screen, {0, 0})->webViewHeight(), kUnmeasuredRowHeight);

  // The first row closes and opens again: a late message of its earlier page does not count.
  ASSERT_TRUE(drivers::tap(*first->arrowBtn));
  ASSERT_TRUE(drivers::tap(*row(*screen, {0, 0})->arrowBtn));
  first = row(*screen, {0, 0});
  drivers::deliverScriptMessage(*first->webView(), "sizeNotification",
                                {{"justLoaded", true}, {"height", 700}, {"load", firstIdentity}}, firstLoad);
  drivers::deliverScriptMessage(
      *first->webView(), "sizeNotification",
      {{"justLoaded", true}, {"height", 700}, {"load", testing::loadIdentityOf(*first->webView())}},
      firstLoad);
  EXPECT_EQ(row(*screen, {0, 0})->webViewHeight(), kUnmeasuredRowHeight);
  EXPECT_FALSE(screen->contentHeightPortrait.contains(IndexPath{0, 0}));
}

struct HeightCase {
  std::string name;
  nlohmann::json height;
  bool counts;
};

class ReviewHeightMessages : public ReviewScreen, public ::testing::WithParamInterface<HeightCase> {};

TEST_P(ReviewHeightMessages, OnlyAFiniteHeightUpToTheCapResizesTheRow) {
  auto screen = show(search());
  auto first = row(*screen, {0, 0});
  nlohmann::json body = {{"justLoaded", true}, {"load", testing::loadIdentityOf(*first->webView())}};
  if (!GetParam().height.is_null()) body["height"] = GetParam().height;
  drivers::deliverScriptMessage(*first->webView(), "sizeNotification", body);
  const double expected = GetParam().counts ? GetParam().height.get<double>() : kUnmeasuredRowHeight;
  EXPECT_EQ(row(*screen, {0, 0})->webViewHeight(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Heights, ReviewHeightMessages,
    ::testing::Values(HeightCase{"Whole", 412, true}, HeightCase{"Fraction", 12.5, true},
                      HeightCase{"Zero", 0, true}, HeightCase{"Negative", -5, false},
                      HeightCase{"AboveTheCap", 1e9, false}, HeightCase{"Text", "400", false},
                      HeightCase{"Missing", nullptr, false},
                      HeightCase{"Infinite", std::numeric_limits<double>::infinity(), false}),
    [](const auto& info) { return info.param.name; });

TEST_F(ReviewScreen, ADragOnAnArticleTitleScrollsTheListAndCountsOnce) {
  auto screen = show(search());
  screen->faqsTableView->setContentOffset({0, 300});
  screen->faqsTableView->reloadData();
  EXPECT_FALSE(screen->didScroll) << "moving the list in code is no scrolling";
  auto title = drivers::findAll<platform::TextView>(*screen->faqsTableView->headerView(1));
  ASSERT_EQ(title.size(), 1u);
  ASSERT_TRUE(drivers::drag(*title[0], 40));
  EXPECT_EQ(screen->faqsTableView->contentOffset().y, 340) << "the finger on the title moves the list";
  EXPECT_TRUE(screen->didScroll);
  EXPECT_TRUE(drivers::drag(*screen->faqsTableView, -10));
  EXPECT_THAT(laterEventNames(1), ElementsAre("scroll_solutions"));
}

TEST_F(ReviewScreen, VerdictsReachTheRootContainerAfterTheirEvents) {
  auto screen = show(search());
  // When the root container hears a verdict, the verdict's event is already on its way: the service
  // gets it while the root container waits.
  std::vector<std::vector<std::string>> seenAtVerdict;
  root->onVerdict = [&](bool) {
    EXPECT_TRUE(waitForEvents(service(), 3 + seenAtVerdict.size()));
    auto names = eventNames(service());
    names.erase(names.begin(), names.begin() + std::min<std::size_t>(2, names.size()));
    seenAtVerdict.push_back(names);
  };
  ASSERT_TRUE(drivers::tap(*screen->solvedBtn));
  ASSERT_TRUE(drivers::tap(*screen->unSolvedBtn));
  ASSERT_TRUE(drivers::tap(*row(*screen, {0, 0})->solvedBtn));
  EXPECT_THAT(root->verdicts, ElementsAre(true, false, true));
  EXPECT_THAT(seenAtVerdict,
              ElementsAre(ElementsAre("deflection"), ElementsAre("deflection", "support_requested"),
                          ElementsAre("deflection", "support_requested", "deflection")));

  const auto events = laterEvents(3);
  ASSERT_EQ(events.size(), 3u);
  EXPECT_FALSE(events[0].metadata.contains("solution_id"));
  EXPECT_EQ(events[1].metadata.value("source", ""), "no_button");
  EXPECT_EQ(events[2].metadata.value("solution_id", ""), "sol-a");
}

TEST_F(ReviewScreen, ALinkOpenedFromAPageNamesTheSolutionWhosePageHoldsIt) {
  auto screen = show(search());
  ASSERT_TRUE(drivers::tap(*row(*screen, {0, 1})->arrowBtn));  // configured last: sol-b's row
  ASSERT_THAT(laterEventNames(1), ElementsAre("expand_suggestion"));
  auto decision =
      drivers::activateLink(*row(*screen, {0, 0})->webView(), "https://help.example.com/reset", true);
  EXPECT_EQ(decision.answer(), NavigationPolicy::cancel);
  EXPECT_THAT(platform::Application::shared().openedURLs(), ElementsAre("https://help.example.com/reset"));
  const auto events = laterEvents(2);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events.back().name, "source_link_clicked");
  EXPECT_EQ(events.back().metadata.value("id", ""), "sol-a");
  EXPECT_EQ(events.back().metadata.value("url", ""), "https://help.example.com/reset");
}

struct LinkCase {
  std::string name;
  std::string url;
  bool byPerson;  // a person's tap, or the page navigating by itself
  bool newWindow;
  bool opensOutside;
};

class ReviewPageLinks : public ReviewScreen, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(ReviewPageLinks, OnlyAPersonsWebLinkOpensOutsideAndThePageStays) {
  const auto& link = GetParam();
  auto screen = show(search());
  auto first = row(*screen, {0, 0});
  const auto pageBefore = first->webView()->currentPage();
  auto decision = link.byPerson ? drivers::activateLink(*first->webView(), link.url, link.newWindow)
                                : drivers::navigatePage(*first->webView(), link.url, link.newWindow);
  EXPECT_EQ(decision.answer(), NavigationPolicy::cancel);
  EXPECT_EQ(first->webView()->currentPage(), pageBefore);
  const auto opened = platform::Application::shared().openedURLs();
  if (link.opensOutside) {
    EXPECT_THAT(opened, ElementsAre(link.url));
    EXPECT_THAT(laterEventNames(1), ElementsAre("source_link_clicked"));
  } else {
    EXPECT_TRUE(opened.empty());
    // A drag's event, sent after anything the link could have sent, marks when the service has seen it all.
    ASSERT_TRUE(drivers::drag(*screen->faqsTableView, 10));
    EXPECT_THAT(laterEventNames(1), ElementsAre("scroll_solutions"));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Policy, ReviewPageLinks,
    ::testing::Values(LinkCase{"HttpsInFrame", "https://help.example.com/a", true, false, true},
                      LinkCase{"HttpsNewWindow", "https://help.example.com/b", true, true, true},
                      LinkCase{"HttpInFrame", "http://help.example.com/c", true, false, true},
                      LinkCase{"HttpNewWindow", "HTTP://help.example.com/d", true, true, true},
                      LinkCase{"Javascript", "javascript:alert(1)", true, false, false},
                      LinkCase{"JavascriptNewWindow", "javascript:alert(1)", true, true, false},
                      LinkCase{"File", "file:///etc/passwd", true, false, false},
                      LinkCase{"Data", "data:text/html;base64,PGI+eDwvYj4=", true, true, false},
                      LinkCase{"Tel", "tel:+15550100", true, false, false},
                      LinkCase{"Relative", "/reset", true, false, false},
                      LinkCase{"SchemeWithoutHost", "https:/reset", true, true, false},
                      LinkCase{"PageRefreshesItself", "https://help.example.com/e", false, false, false},
                      LinkCase{"PageOpensAWindowItself", "https://help.example.com/f", false, true, false}),
    [](const auto& info) { return info.param.name; });

struct TitleCase {
  std::string name;
  std::string titleUrl;
  bool opensOutside;
};

class ReviewTitleLinks : public ReviewScreen, public ::testing::WithParamInterface<TitleCase> {};

TEST_P(ReviewTitleLinks, TheArticleTitleOpensOutsideOnlyAsAWebLink) {
  network::Solution solution{"sol-t", "Title", "Sub", "<p>x</p>", GetParam().titleUrl};
  auto screen = show({network::FAQ{"res-t", "An article", {solution}}});
  auto title = drivers::findAll<platform::TextView>(*screen->faqsTableView->headerView(0));
  ASSERT_EQ(title.size(), 1u);
  EXPECT_EQ(drivers::tapLink(*title[0], GetParam().titleUrl), GetParam().opensOutside);
  ASSERT_TRUE(drivers::drag(*screen->faqsTableView, 10));  // its event marks the end of what the tap sent
  auto events = laterEvents(GetParam().opensOutside ? 2 : 1);
  std::erase_if(events, [](const auto& event) { return event.name == "scroll_solutions"; });
  if (GetParam().opensOutside) {
    EXPECT_THAT(platform::Application::shared().openedURLs(), ElementsAre(GetParam().titleUrl));
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "view_source");
    EXPECT_EQ(events[0].metadata["solution_id"], "sol-t");
  } else {
    EXPECT_TRUE(platform::Application::shared().openedURLs().empty());
    EXPECT_TRUE(events.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(Titles, ReviewTitleLinks,
                         ::testing::Values(TitleCase{"Https", "https://help.example.com/t", true},
                                           TitleCase{"Http", "http://help.example.com/t", true},
                                           TitleCase{"Javascript", "javascript:alert(1)", false},
                                           TitleCase{"File", "file:///etc/hosts", false},
                                           TitleCase{"Tel", "tel:+15550100", false}),
                         [](const auto& info) { return info.param.name; });

TEST_F(ReviewScreen, HeightsAreKeptPerOrientationAndRotationShowsTheOtherOnesOwn) {
  auto screen = show(search());
  ASSERT_TRUE(pageReportsHeight(*row(*screen, {0, 0})->webView(), 300));
  drivers::rotate(*screen, platform::DeviceOrientation::landscapeLeft);
  EXPECT_EQ(row(*screen, {0, 0})->webViewHeight(), kUnmeasuredRowHeight);
  ASSERT_TRUE(pageReportsHeight(*row(*screen, {0, 0})->webView(), 180));
  EXPECT_EQ(row(*screen, {0, 0})->webViewHeight(), 180);
  drivers::rotate(*screen, platform::DeviceOrientation::portrait);
  EXPECT_EQ(row(*screen, {0, 0})->webViewHeight(), 300);
}

}  // namespace
}  // namespace tarvik::views
