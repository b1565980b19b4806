/*
 * Drives the review screen. It builds the table of articles and solution rows in code, serves it
 * as data source and delegate, and passes the verdict buttons on to the delegate. Open rows are
 * listed in expandedIndexArr. A cell reports its page's height through loadTableView at each load
 * and through pageHeightChanged afterwards. Both feed showHeight, which stores the height for the
 * current orientation and resizes the row in place. reportOffsets_ and the sized-after-view sets
 * let a page whose height tracks its view keep the row's height across reloads, and outgoing links
 * pass isWebURL first.
 */
#include "views/review/ReviewViewController.h"

#include <algorithm>
#include <cctype>

#include "sdk/Constants.h"
#include "sdk/ObjectExtensions.h"
#include "tarvik/platform/Application.h"
#include "tarvik/platform/AttributedString.h"
#include "tarvik/platform/Font.h"
#include "views/AppearanceStyling.h"
#include "views/review/SolutionsCell.h"

namespace tarvik::views {
namespace {

// The fixed size the view is built at. The bottom bar takes the last 120 points, which leaves the
// table 547.
constexpr double kScreenWidth = 375;
constexpr double kScreenHeight = 667;
constexpr double kBottomHeight = 120;
constexpr double kTableBottomInset = 80;
constexpr platform::Color kTitleColor{74 / 255.0, 144 / 255.0, 226 / 255.0, 1};
constexpr platform::Color kTableBorderColor{0.4, 0.4, 0.4, 0.5};

// An absolute http or https URL with a host: the only kind of link a person may follow out of a page.
bool isWebURL(const std::string& url) {
  std::string lower;
  for (const char c : url.substr(0, 8))
    lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  std::size_t rest = 0;
  if (lower.starts_with("https://")) {
    rest = 8;
  } else if (lower.starts_with("http://")) {
    rest = 7;
  } else {
    return false;
  }
  return url.size() > rest && url[rest] != '/' && platform::URLRequest::make(url).has_value();
}

}  // namespace

std::shared_ptr<platform::ViewController> ReviewViewController::instantiateFromStoryboard() {
  return std::make_shared<ReviewViewController>();
}

void ReviewViewController::loadView() {
  auto root = std::make_shared<platform::View>(platform::Rect(0, 0, kScreenWidth, kScreenHeight));
  faqsTableView = std::make_shared<platform::TableView>(
      platform::Rect(0, 0, kScreenWidth, kScreenHeight - kBottomHeight));
  bottomContainerView = std::make_shared<platform::View>(
      platform::Rect(0, kScreenHeight - kBottomHeight, kScreenWidth, kBottomHeight));
  solutionsHelpedLabel = std::make_shared<platform::Label>(platform::Rect(15, 8, kScreenWidth - 30, 24));
  // Two equal buttons with 15-point margins and a 15-point gap. Each is (375 - 45) / 2 = 165 wide,
  // and the second starts at 30 + 165 = 195.
  unSolvedBtn = std::make_shared<platform::Button>(platform::Rect(15, 44, (kScreenWidth - 45) / 2, 46));
  solvedBtn = std::make_shared<platform::Button>(
      platform::Rect(30 + (kScreenWidth - 45) / 2, 44, (kScreenWidth - 45) / 2, 46));
  bottomContainerView->addSubview(solutionsHelpedLabel);
  bottomContainerView->addSubview(unSolvedBtn);
  bottomContainerView->addSubview(solvedBtn);
  root->addSubview(faqsTableView);
  root->addSubview(bottomContainerView);
  // shared_from_this requires the controller to be owned by a shared_ptr when loadView runs; the
  // table holds that pointer as its data source and delegate.
  auto self = std::static_pointer_cast<ReviewViewController>(shared_from_this());
  faqsTableView->setDataSource(self);
  faqsTableView->setDelegate(self);
  unSolvedBtn->addTarget(this, &ReviewViewController::unSolvedBtnAction,
                         platform::ControlEvent::touchUpInside);
  solvedBtn->addTarget(this, &ReviewViewController::solvedBtnAction, platform::ControlEvent::touchUpInside);
  setView(root);
}

void ReviewViewController::viewDidLoad() {
  ViewController::viewDidLoad();
  solutionsHelpedLabel->setText(Constants::solutionsHelpedText());
  solutionsHelpedLabel->adjustsFontSizeToFitWidth = true;
  unSolvedBtn->setTitle(Constants::iNeedHelp());
  solvedBtn->setTitle(Constants::solved());

  faqsTableView->registerNib(tarvik::className<SolutionsCell>(), tarvik::className<SolutionsCell>());
  faqsTableView->separatorStyle = platform::SeparatorStyle::none;
  faqsTableView->backgroundView = nullptr;
  faqsTableView->backgroundColor = platform::Color::white();
  faqsTableView->contentInset.bottom = kTableBottomInset;
  faqsTableView->scrollIndicatorInsets.bottom = kTableBottomInset;
  faqsTableView->layer.borderWidth = 0.5;
  faqsTableView->layer.borderColor = kTableBorderColor;

  unSolvedBtn->setImage(getImage("icn_unsolved"));
  if (auto icon = getImage("icn_solved")) solvedBtn->setImage(icon->withTemplateRendering());

  // The theme colour goes to the solved button's title, tint and border; the unsolved button keeps
  // the constant border colour.
  const auto theme = appearanceOrDefault(appearance)->themeColor;
  solvedBtn->setTitleColor(theme);
  solvedBtn->tintColor = theme;
  solvedBtn->layer.borderColor = theme;
  unSolvedBtn->layer.borderColor = Constants::borderColor;
  if (auto font = getFont(appearanceOrDefault(appearance)->fontFamilyName, 16, FontType::Bold)) {
    unSolvedBtn->titleLabel()->font = *font;
    solvedBtn->titleLabel()->font = *font;
  }
  for (const auto& button : {unSolvedBtn, solvedBtn}) {
    button->layer.borderWidth = 1;
    button->layer.cornerRadius = 3;
  }
  faqsTableView->rowHeight = platform::TableView::automaticDimension;

  // Collects every solution id across all articles in table order. Example: articles with ids [1,
  // 2] and [3] send [1, 2, 3].
  network::Json ids = network::Json::array();
  for (const auto& faq : faqs) {
    for (const auto& solution : faq.solutions) ids.push_back(solution.id);
  }
  send(Constants::eventInterceptShown, {{"solution_ids", ids}});
}

void ReviewViewController::viewDidAppear(bool animated) {
  ViewController::viewDidAppear(animated);
  send(Constants::eventSolutionsViewed);
}

void ReviewViewController::viewWillTransition(platform::Size size) {
  // Keeps the controller alive until the method returns, even if work it triggers drops the last
  // outside reference.
  auto keep = shared_from_this();
  // Heights are stored per orientation, so reloading lets each open row pick up the height stored
  // for the new orientation.
  if (faqsTableView) faqsTableView->reloadData();
  ViewController::viewWillTransition(size);
}

void ReviewViewController::didReceiveMemoryWarning() {
  ViewController::didReceiveMemoryWarning();
}

void ReviewViewController::unSolvedBtnAction() {
  auto keep = shared_from_this();
  send(Constants::eventSupportRequested, {{"source", "no_button"}});
  // The delegate is weak, so nothing happens once its owner is gone; false reports the question as
  // not solved.
  if (auto owner = delegate.lock()) owner->needHelpAction(false);
}

void ReviewViewController::solvedBtnAction() {
  auto keep = shared_from_this();
  send(Constants::eventDeflection);
  // Reports the verdict through needHelpAction, which passes true to the delegate.
  needHelpAction();
}

void ReviewViewController::needHelpAction() {
  auto keep = shared_from_this();
  if (auto owner = delegate.lock()) owner->needHelpAction(true);
}

int ReviewViewController::numberOfSectionsInTableView(platform::TableView&) {
  return static_cast<int>(faqs.size());
}

int ReviewViewController::numberOfRowsInSection(platform::TableView&, int section) {
  // Sections outside faqs have no rows.
  if (section < 0 || section >= static_cast<int>(faqs.size())) return 0;
  return static_cast<int>(faqs[static_cast<std::size_t>(section)].solutions.size());
}

std::shared_ptr<platform::TableViewCell> ReviewViewController::cellForRowAt(platform::TableView& tableView,
                                                                            platform::IndexPath indexPath) {
  // Dequeued cells are reused, so every per-row property below is set again on each call,
  // including the index path, solution, open state and delegate.
  auto cell = tableView.dequeueReusableCell<SolutionsCell>(tarvik::className<SolutionsCell>(), indexPath);
  cell->selectionStyle = platform::CellSelectionStyle::none;
  cell->setIndexPath(indexPath);
  cell->webView()->navigationDelegate = std::static_pointer_cast<ReviewViewController>(shared_from_this());
  // Dead entries are pruned and each cell is recorded once, so cellShowing can map a web view back
  // to its cell without keeping cells alive.
  std::erase_if(configuredCells_, [](const auto& weak) { return weak.expired(); });
  if (std::none_of(configuredCells_.begin(), configuredCells_.end(),
                   [&](const auto& weak) { return weak.lock() == cell; })) {
    configuredCells_.push_back(cell);
  }
  cell->contentView()->tag = indexPath.row;
  cell->webView()->tag = indexPath.section;
  const auto* shown = solutionAt(indexPath);
  cell->solution = shown ? std::optional<network::Solution>(*shown) : std::nullopt;
  const bool open = isOpen(indexPath);
  cell->setExpanded(open);
  cell->delegate = std::static_pointer_cast<ReviewViewController>(shared_from_this());
  cell->setAppearance(appearance);
  cell->analyticsManager = analyticsManager;

  // A closed row shows no page: height 0 and spinner hidden. Loading a blank page makes a reused
  // cell drop whatever page it showed before.
  if (!open) {
    cell->setWebViewHeight(0);
    cell->activityIndicatorView->hidden = true;
    cell->loadBlankPage();
    return cell;
  }
  cell->activityIndicatorView->hidden = false;
  cell->activityIndicator->startAnimating();
  // A height already measured for this orientation is applied at once and the spinner is hidden.
  // Otherwise the row shows kUnmeasuredRowHeight with the spinner until its page reports a height.
  const auto& heights = heightsForCurrentOrientation();
  if (auto cached = heights.find(indexPath); cached != heights.end()) {
    cell->setWebViewHeight(cached->second);
    cell->activityIndicatorView->hidden = true;
    // The row is as tall as the page, so the web view's own scrolling is turned off and the table
    // does the scrolling.
    cell->webView()->scrollView()->isScrollEnabled = false;
  } else {
    cell->setWebViewHeight(kUnmeasuredRowHeight);
  }
  return cell;
}

std::shared_ptr<platform::View> ReviewViewController::viewForHeaderInSection(platform::TableView& tableView,
                                                                             int section) {
  const double width = tableView.bounds().width();
  auto header = std::make_shared<platform::View>(platform::Rect(0, 0, width, kHeaderHeight));
  auto title = std::make_shared<platform::TextView>(platform::Rect(10, 5, width - 30, 32));
  title->textAlignment = platform::TextAlignment::left;
  title->isEditable = false;
  title->isScrollEnabled = false;
  title->maximumNumberOfLines = 1;
  // The delegate and the tag, which holds the section, let textViewShouldInteractWithURL find the
  // article whose title link was used.
  title->delegate = std::static_pointer_cast<ReviewViewController>(shared_from_this());
  title->tag = section;
  // A section outside faqs still gets a header of the standard height, just without text.
  if (section >= 0 && section < static_cast<int>(faqs.size())) {
    const auto& faq = faqs[static_cast<std::size_t>(section)];
    platform::AttributedString text{faq.title, {}};
    text.attributes.font = platform::Font::named("HelveticaNeue-Light", 18);
    // Falls back to the default family's light face when the named font is not available.
    if (!text.attributes.font)
      text.attributes.font = getFont(Constants::defaultFamilyName, 18, FontType::Light);
    text.attributes.foregroundColor = kTitleColor;
    // The title links to the first solution's titleUrl when there is one; an article without
    // solutions gets plain text.
    if (!faq.solutions.empty() && faq.solutions.front().titleUrl)
      text.attributes.link = faq.solutions.front().titleUrl;
    title->setAttributedText(text);
  }
  header->addSubview(title);
  return header;
}

std::optional<double> ReviewViewController::heightForHeaderInSection(platform::TableView&, int) {
  return kHeaderHeight;
}

std::optional<double> ReviewViewController::heightForFooterInSection(platform::TableView&, int) {
  // Zero height keeps sections without a visible footer.
  return 0;
}

void ReviewViewController::scrollViewDidScroll(platform::ScrollView& scrollView) {
  // Only a person's drag of the list counts, not the header texts.
  if (&scrollView != faqsTableView.get() || didScroll) return;
  didScroll = true;
  send(Constants::eventScrollSolutions);
}

bool ReviewViewController::textViewShouldInteractWithURL(platform::TextView& view, const std::string& url,
                                                         platform::TextRange) {
  auto keep = shared_from_this();
  // Anything that is not a web URL the platform can open is refused. For an accepted link,
  // view_source is sent only when the tag names an article that has a solution, and it names that
  // article's first solution.
  if (!isWebURL(url) || !platform::Application::shared().canOpenURL(url)) return false;
  if (view.tag >= 0 && view.tag < static_cast<int>(faqs.size())) {
    const auto& faq = faqs[static_cast<std::size_t>(view.tag)];
    if (!faq.solutions.empty()) send(Constants::eventViewSource, {{"solution_id", faq.solutions.front().id}});
  }
  return true;
}

void ReviewViewController::decidePolicyFor(platform::WebView& webView,
                                           const platform::NavigationAction& action,
                                           platform::PolicyDecision decision) {
  auto keep = shared_from_this();
  auto cell = cellShowing(webView);
  // Only the cell's own page load may proceed; isOwnLoad decides which navigation that is. A web
  // view that matches no configured cell gets everything cancelled.
  if (cell && cell->isOwnLoad(action)) {
    decision(platform::NavigationPolicy::allow);
    return;
  }
  // The page stays; a person's web link opens outside, and nothing else goes anywhere.
  decision(platform::NavigationPolicy::cancel);
  if (action.navigationType != platform::NavigationType::linkActivated || !action.request) return;
  const auto url = action.request->url;
  // The solution is read before openOutside, and the event goes out only when the link was opened
  // and the web view matched a cell.
  const auto shown = cell ? cell->shownSolution() : std::nullopt;
  if (!openOutside(url)) return;
  if (shown) send(Constants::eventSourceLinkClicked, {{"id", shown->id}, {"url", url}});
}

void ReviewViewController::arrowBtnAction(std::optional<platform::IndexPath> indexPath, bool isExpanded) {
  auto keep = shared_from_this();
  // Without an index path the tap is ignored.
  if (!indexPath) return;
  const auto* solution = solutionAt(*indexPath);
  if (isExpanded) {
    // Expanding appends the row to the open list, and collapsing removes its first entry;
    // collapsing a row that is not listed changes nothing.
    expandedIndexArr.push_back(*indexPath);
  } else if (auto found = std::find(expandedIndexArr.begin(), expandedIndexArr.end(), *indexPath);
             found != expandedIndexArr.end()) {
    expandedIndexArr.erase(found);
  }
  if (solution) {
    send(isExpanded ? Constants::eventExpandSuggestion : Constants::eventCloseSuggestion,
         {{"solution_id", solution->id}});
  }
  // The visible cell drops its page before the reload, so cellForRowAt configures it for the new
  // state from a blank page.
  if (auto cell = std::dynamic_pointer_cast<SolutionsCell>(faqsTableView->cellForRow(*indexPath))) {
    cell->loadBlankPage();
  }
  faqsTableView->beginUpdates();
  faqsTableView->reloadRows({*indexPath}, platform::RowAnimation::fade);
  faqsTableView->endUpdates();
}

void ReviewViewController::loadTableView(platform::IndexPath indexPath, double height) {
  auto keep = shared_from_this();
  // Reports from rows that have closed since are ignored.
  if (!isOpen(indexPath)) return;
  // Each load starts without an offset; one is set again only when the row keeps its height below.
  reportOffsets_.erase(indexPath);
  const auto& heights = heightsForCurrentOrientation();
  auto& sizedAfterView = sizedAfterViewForCurrentOrientation();
  if (const auto known = heights.find(indexPath);
      known != heights.end() && sizedAfterView.contains(indexPath)) {
    // A page whose height follows its view's reports more at each load in a taller row: the row keeps its
    // height, or it would grow at every lay-out. Such a page fills its view, so one that reports less than
    // the row it loaded in does not follow it.
    if (height >= known->second) {
      // Example: the row holds 400 and this load reports 450, so the offset is -50 and the row
      // stays at 400. A later report of 470 then shows 420.
      reportOffsets_[indexPath] = known->second - height;
      return;
    }
    // A load that reports less than the row means the page does not follow its view, so the mark
    // is dropped and the row takes the new height.
    sizedAfterView.erase(indexPath);
  }
  showHeight(indexPath, height);
}

void ReviewViewController::pageHeightChanged(platform::IndexPath indexPath, double height,
                                             std::optional<bool> followsView) {
  auto keep = shared_from_this();
  if (!isOpen(indexPath)) return;
  // Only an explicit true marks the row; nullopt leaves the mark as it is.
  if (followsView == true) sizedAfterViewForCurrentOrientation().insert(indexPath);
  const auto offset = reportOffsets_.find(indexPath);
  const bool kept = offset != reportOffsets_.end();
  // The page has found that it does not follow its view, or the row's kept height would leave none of its
  // text in the row (a page sized after its view fills its row): its height is its own, whole.
  if (followsView == false || (kept && height > 0 && height + offset->second <= 0)) {
    // Example: with an offset of -50, a report of 40 would give -10, so the mark and the offset
    // are dropped and the row shows 40.
    sizedAfterViewForCurrentOrientation().erase(indexPath);
    reportOffsets_.erase(indexPath);
  } else if (kept) {
    // Clamped at 0. Example: an offset of -50 and a report of 0 give 0, because a zero report does
    // not reset the offset.
    height = std::max(0.0, height + offset->second);
  }
  showHeight(indexPath, height);
}

void ReviewViewController::showHeight(platform::IndexPath indexPath, double height) {
  auto& heights = heightsForCurrentOrientation();
  // An unchanged height returns early, so repeated equal reports cause no table update.
  if (const auto known = heights.find(indexPath); known != heights.end() && known->second == height) return;
  heights[indexPath] = height;
  // The row takes the height where it stands: reloading it would load its page again, which would report
  // anew, and a page sized after its view more at each load.
  if (auto cell = std::dynamic_pointer_cast<SolutionsCell>(faqsTableView->cellForRow(indexPath))) {
    cell->setWebViewHeight(height);
    cell->activityIndicatorView->hidden = true;
    cell->webView()->scrollView()->isScrollEnabled = false;
  }
  // An empty update pair lets the table read its row heights again without reloading any cell.
  faqsTableView->beginUpdates();
  faqsTableView->endUpdates();
}

const network::Solution* ReviewViewController::solutionAt(platform::IndexPath indexPath) const {
  // A bounds-checked lookup: any index outside faqs or outside the section's solutions gives
  // nullptr.
  if (indexPath.section < 0 || indexPath.section >= static_cast<int>(faqs.size())) return nullptr;
  const auto& solutions = faqs[static_cast<std::size_t>(indexPath.section)].solutions;
  if (indexPath.row < 0 || indexPath.row >= static_cast<int>(solutions.size())) return nullptr;
  return &solutions[static_cast<std::size_t>(indexPath.row)];
}

bool ReviewViewController::isOpen(platform::IndexPath indexPath) const {
  return std::find(expandedIndexArr.begin(), expandedIndexArr.end(), indexPath) != expandedIndexArr.end();
}

std::map<platform::IndexPath, double>& ReviewViewController::heightsForCurrentOrientation() {
  // The store is chosen from isScreenPortrait at call time, so callers get the store for the
  // orientation current when they ask.
  return isScreenPortrait() ? contentHeightPortrait : contentHeightLandscape;
}

std::set<platform::IndexPath>& ReviewViewController::sizedAfterViewForCurrentOrientation() {
  return isScreenPortrait() ? sizedAfterViewPortrait_ : sizedAfterViewLandscape_;
}

std::shared_ptr<SolutionsCell> ReviewViewController::cellShowing(const platform::WebView& webView) const {
  for (const auto& weak : configuredCells_) {
    // Matches by the web view's identity; gives nullptr when no live configured cell shows it.
    if (auto cell = weak.lock(); cell && cell->webView().get() == &webView) return cell;
  }
  return nullptr;
}

void ReviewViewController::send(const std::string& eventName, const network::Json& metadata) const {
  // Without an analytics manager, events are dropped.
  if (analyticsManager) analyticsManager->sendEvent(eventName, metadata);
}

bool ReviewViewController::openOutside(const std::string& url) const {
  // Returns whether the URL was opened, so decidePolicyFor reports only the links that actually
  // went out.
  if (!isWebURL(url)) return false;
  auto& application = platform::Application::shared();
  if (!application.canOpenURL(url)) return false;
  application.open(url);
  return true;
}

}  // namespace tarvik::views
