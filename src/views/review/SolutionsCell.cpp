/*
 * Builds a solution row's views in code, styles them once awake, and shows the solution's page in
 * a web view made on first use, whose injected script posts the page's height back to the cell.
 * `setExpanded` runs `updateStackViewContents`, which first loads the blank page and then, through
 * `updateDetail`, the solution's wrapped HTML. `startLoad` gives each load a new generation and
 * clears the record of the shown page, so `didReceiveScriptMessage` passes on only heights from
 * the load `updateDetail` recorded. `isOwnLoad` matches navigations against the URLs `startLoad`
 * queued. `awakeFromNib` reads outlets that only `instantiateFromNib` creates, so it must run
 * after it.
 */
#include "views/review/SolutionsCell.h"

#include <cmath>

#include "sdk/Constants.h"
#include "sdk/ObjectExtensions.h"
#include "tarvik/Enums.h"
#include "tarvik/platform/ImageRenderer.h"
#include "tarvik/platform/Uuid.h"
#include "views/AppearanceStyling.h"
#include "views/review/StyleSheet.h"

namespace tarvik::views {
namespace {

// Each frame is laid out at this width first; `layoutSubviews` later gives the stack view the
// cell's real width.
constexpr double kCellWidth = 375;
constexpr double kLineHeight = 2;
constexpr double kSubtitleRowHeight = 44;
constexpr double kOtherAnswersHeight = 31;  // the label's 22 points and 9 below it
constexpr double kSolvedRowHeight = 56;     // the button's 46 points and 10 below it
constexpr double kArrowSide = 24;
constexpr double kWebViewInset = 5;
constexpr double kWebViewHeightPriority = 750;

// An empty full-width view of the given height, placed at the origin, that holds one row's
// controls.
std::shared_ptr<platform::View> container(double height) {
  return std::make_shared<platform::View>(platform::Rect(0, 0, kCellWidth, height));
}

}  // namespace

std::shared_ptr<platform::View> SolutionsCell::instantiateFromNib() {
  return instantiateFromNib(Constants::resourceBundle());
}

std::shared_ptr<platform::View> SolutionsCell::instantiateFromNib(
    std::shared_ptr<platform::Bundle> resourceBundle) {
  auto cell = std::make_shared<SolutionsCell>(platform::Rect(0, 0, kCellWidth, 100));
  cell->resourceBundle_ = std::move(resourceBundle);
  cell->stackView = std::make_shared<platform::StackView>(platform::Rect(0, 0, kCellWidth, 100));
  cell->dottedLineView = std::make_shared<platform::ImageView>(platform::Rect(0, 0, kCellWidth, kLineHeight));
  cell->bottomDottedLine =
      std::make_shared<platform::ImageView>(platform::Rect(0, 0, kCellWidth, kLineHeight));
  cell->otherAnswersContainerView = container(kOtherAnswersHeight);
  cell->otherAnswersLabel = std::make_shared<platform::Label>(platform::Rect(15, 0, kCellWidth - 30, 22));
  cell->arrowBtnContainerView = container(kSubtitleRowHeight);
  cell->subtitleLabel =
      std::make_shared<platform::Label>(platform::Rect(15, 0, kCellWidth - 60, kSubtitleRowHeight));
  cell->subtitleLabel->numberOfLines = 0;
  // The arrow sits 15 points from the right edge and is centred in the subtitle row: x = 375 - 15
  // - 24 = 336, y = (44 - 24) / 2 = 10.
  cell->arrowBtn = std::make_shared<platform::Button>(platform::Rect(
      kCellWidth - 15 - kArrowSide, (kSubtitleRowHeight - kArrowSide) / 2, kArrowSide, kArrowSide));
  cell->detailContainerView = container(0);
  cell->activityIndicatorView = std::make_shared<platform::View>(platform::Rect(0, 0, kCellWidth, 50));
  // The 20-point spinner is centred across the width: x = 375 / 2 - 10 = 177.5, and it sits 15
  // points from the top of its 50-point view.
  cell->activityIndicator =
      std::make_shared<platform::ActivityIndicator>(platform::Rect(kCellWidth / 2 - 10, 15, 20, 20));
  cell->solvedBtnContainerView = container(kSolvedRowHeight);
  cell->solvedBtn = std::make_shared<platform::Button>(platform::Rect(15, 0, kCellWidth - 30, 46));

  cell->otherAnswersContainerView->addSubview(cell->otherAnswersLabel);
  cell->arrowBtnContainerView->addSubview(cell->subtitleLabel);
  cell->arrowBtnContainerView->addSubview(cell->arrowBtn);
  cell->activityIndicatorView->addSubview(cell->activityIndicator);
  cell->detailContainerView->addSubview(cell->activityIndicatorView);
  cell->solvedBtnContainerView->addSubview(cell->solvedBtn);
  // This order is the row's order from top to bottom: top dotted line, the "other answers" label,
  // the subtitle and arrow, the page, the solved button, and the bottom dotted line.
  for (const auto& part : std::vector<std::shared_ptr<platform::View>>{
           cell->dottedLineView, cell->otherAnswersContainerView, cell->arrowBtnContainerView,
           cell->detailContainerView, cell->solvedBtnContainerView, cell->bottomDottedLine}) {
    cell->stackView->addArrangedSubview(part);
  }
  cell->contentView()->addSubview(cell->stackView);
  // Both buttons send touch-up-inside to the cell itself. The arrow's action forwards to
  // `didPressArrow`.
  cell->arrowBtn->addTarget(cell.get(), &SolutionsCell::arrowBtnAction,
                            platform::ControlEvent::touchUpInside);
  cell->solvedBtn->addTarget(cell.get(), &SolutionsCell::solvedBtnAction,
                             platform::ControlEvent::touchUpInside);
  return cell;
}

// Every statement here reads an outlet, so this relies on `instantiateFromNib` having created them
// all.
void SolutionsCell::awakeFromNib() {
  TableViewCell::awakeFromNib();
  solvedBtn->layer.borderColor = Constants::borderColor;
  solvedBtn->layer.borderWidth = 0.5;
  solvedBtn->layer.cornerRadius = 5;
  if (auto icon = getImage("icn_solved", resourceBundle_.get()))
    solvedBtn->setImage(icon->withTemplateRendering());
  otherAnswersLabel->setText(Constants::otherAnswersLabelText());
  solvedBtn->setTitle(Constants::thisAnswersMyQuestion());
  // A tap anywhere in the subtitle row does the same thing as the arrow button.
  arrowBtnContainerView->addTapRecognizer(this, &SolutionsCell::didPressArrow);

  // The dots are drawn once, at the line's size from `instantiateFromNib` (375 by 2). The white
  // fill sits under a 2-point stroke with dash pattern {0.001, 4} and square caps. Both dotted
  // lines share the same image.
  const auto lineSize = dottedLineView->frame().size;
  const auto dots =
      platform::ImageRenderer(lineSize, 2, false).image([&](platform::ImageRenderer::Context& context) {
        context.fill(platform::Rect(0, 0, lineSize.width, lineSize.height), platform::Color::white());
        context.strokeLine(platform::Point{0, 0}, platform::Point{lineSize.width, 0}, 2, {0.001, 4},
                           platform::LineCap::square, Constants::borderColor);
      });
  dottedLineView->image = dots;
  bottomDottedLine->image = dots;

  // The web view goes in after the spinner's view, so the spinner is brought back in front of the
  // page. The page's height constraint starts at 0 and changes only in `setWebViewHeight`.
  detailContainerView->addSubview(webView());
  detailContainerView->bringSubviewToFront(activityIndicatorView);
  heightConstraint_ = webView()->addConstraint("height", 0, kWebViewHeightPriority);
}

// The stack view gets its fitting height at the cell's width. Then the detail container's bounds,
// which `setWebViewHeight` sets, size the page and the spinner. At width 375 the web view is 365
// wide at x 5, and it is `webViewHeight_` tall.
void SolutionsCell::layoutSubviews() {
  TableViewCell::layoutSubviews();
  const double width = bounds().width();
  stackView->setFrame(platform::Rect(0, 0, width, stackView->fittingHeight()));
  stackView->layoutIfNeeded();
  const auto detail = detailContainerView->bounds();
  webView()->setFrame(platform::Rect(kWebViewInset, 0, detail.width() - 2 * kWebViewInset, webViewHeight_));
  activityIndicatorView->setFrame(platform::Rect(0, 0, detail.width(), detail.height()));
}

double SolutionsCell::fittingHeight() const {
  return stackView->fittingHeight();
}

// Both scripts run at document end. The style script is added only when the bundle yields a sheet.
// `shared_from_this` requires the cell to be owned by a shared pointer already, as
// `instantiateFromNib` makes it.
const std::shared_ptr<platform::UserContentController>& SolutionsCell::controller() {
  if (!controller_) {
    controller_ = std::make_shared<platform::UserContentController>();
    controller_->addUserScript(
        {Constants::webViewHeightJS, platform::UserScriptInjectionTime::atDocumentEnd, true});
    // Without a style sheet the page still shows, unstyled, and still reports its height.
    if (auto sheet = readStyleSheet(resourceBundle_.get())) {
      controller_->addUserScript(
          {styleScript(*sheet), platform::UserScriptInjectionTime::atDocumentEnd, true});
    }
    controller_->addScriptMessageHandler(std::static_pointer_cast<SolutionsCell>(shared_from_this()),
                                         kMessageHandlerName);
  }
  return controller_;
}

// The configuration takes the controller, so the height and style scripts are present from the
// first load. The frame stays empty until `layoutSubviews`.
const std::shared_ptr<platform::WebView>& SolutionsCell::webView() {
  if (!webView_) {
    platform::WebViewConfiguration configuration;
    configuration.userContentController = controller();
    configuration.allowsContentJavaScript = false;
    webView_ = std::make_shared<platform::WebView>(platform::Rect(), configuration);
  }
  return webView_;
}

std::string SolutionsCell::styleScript(const std::string& styleSheet) {
  // A JSON string is a JavaScript string literal; "</" is written "<\/" so that the script could sit in
  // an HTML script element too.
  std::string literal =
      nlohmann::json(styleSheet).dump(-1, ' ', true, nlohmann::json::error_handler_t::replace);
  // Each match becomes three characters, so the search resumes after the inserted text. For
  // example, the literal "a</b" has "</" at 3 and becomes "a<\/b", and the next search starts at
  // 6.
  for (std::size_t at = literal.find("</"); at != std::string::npos; at = literal.find("</", at + 3)) {
    literal.replace(at, 2, "<\\/");
  }
  // The answer's markup can shadow document members by name (<img name="createElement">), not the
  // prototypes: every DOM method and getter comes from them.
  return "(function () {\n" + Constants::pagePrototypeAccessJS +
         "  var doc = document;\n"
         "  var style = call.call(own(doc, 'createElement').value, doc, 'style');\n"
         "  call.call(own(style, 'textContent').set, style, " +
         literal +
         ");\n"
         "  var parent = call.call(own(doc, 'head').get, doc);\n"
         "  if (!parent) parent = call.call(own(doc, 'documentElement').get, doc);\n"
         "  call.call(own(parent, 'appendChild').value, parent, style);\n"
         "})();\n";
}

// All three labels use the appearance's font family at 16 points, with only the subtitle in bold.
// The theme colour sets both the solved button's title and its icon tint.
void SolutionsCell::setAppearance(std::shared_ptr<TarvikAppearance> appearance) {
  appearance_ = appearanceOrDefault(std::move(appearance));
  applyFont(*solvedBtn->titleLabel(), appearance_->fontFamilyName, 16, FontType::Regular);
  applyFont(*otherAnswersLabel, appearance_->fontFamilyName, 16, FontType::Regular);
  applyFont(*subtitleLabel, appearance_->fontFamilyName, 16, FontType::Bold);
  solvedBtn->setTitleColor(appearance_->themeColor);
  solvedBtn->tintColor = appearance_->themeColor;
}

// With no index path, the top line keeps whatever visibility it had before.
void SolutionsCell::setIndexPath(std::optional<platform::IndexPath> indexPath) {
  indexPath_ = indexPath;
  if (indexPath_) dottedLineView->hidden = indexPath_->row > 0;
}

void SolutionsCell::setExpanded(bool isExpanded) {
  isExpanded_ = isExpanded;
  updateStackViewContents();
}

// The detail container's frame is set directly as well, so the immediate layout pass in
// `layoutSubviews` sizes the web view and spinner to `height` straight away.
void SolutionsCell::setWebViewHeight(double height) {
  webViewHeight_ = height;
  heightConstraint_->isActive = false;
  heightConstraint_->constant = height;
  heightConstraint_->isActive = true;
  auto frame = detailContainerView->frame();
  detailContainerView->setFrame(platform::Rect(frame.origin.x, frame.origin.y, frame.width(), height));
  setNeedsLayout();
  layoutIfNeeded();
}

// Clearing the shown page's record makes `didReceiveScriptMessage` drop reports from the previous
// page until `updateDetail` records the new load. With five URLs waiting, the oldest is dropped
// before the push, so at most five are ever kept.
void SolutionsCell::startLoad(const std::optional<std::string>& url) {
  ++loadGeneration_;
  pageLoad_.reset();
  loadedIndexPath_.reset();
  loadedSolution_.reset();
  // Only the latest few of our own loads can still be waiting for their decision.
  if (expectedLoads_.size() > 4) expectedLoads_.pop_front();
  expectedLoads_.push_back(url);
}

// If the blank URL cannot form a request, nothing loads and no generation is started.
void SolutionsCell::loadBlankPage() {
  auto request = platform::URLRequest::make(Constants::blankURL);
  if (!request) return;
  startLoad(request->url);
  webView()->load(*request);
}

// Only navigations of type "other" that have a target frame can match. A match drops that entry
// and every older one, since those loads have already been passed. An HTML page's load has no URL,
// so it matches a queued empty entry.
bool SolutionsCell::isOwnLoad(const platform::NavigationAction& action) {
  if (action.navigationType != platform::NavigationType::other || !action.hasTargetFrame) return false;
  const std::optional<std::string> url = action.request ? std::optional(action.request->url) : std::nullopt;
  for (auto it = expectedLoads_.begin(); it != expectedLoads_.end(); ++it) {
    if (*it == url) {
      expectedLoads_.erase(expectedLoads_.begin(), it + 1);
      return true;
    }
  }
  return false;
}

// The blank load comes first, so a closed row, or one whose tags disagree, shows no earlier page,
// and the earlier page's reports stop counting. The "other answers" label shows only on row 1.
void SolutionsCell::updateStackViewContents() {
  loadBlankPage();
  solvedBtnContainerView->hidden = !isExpanded_;
  otherAnswersContainerView->hidden = !(indexPath_ && indexPath_->row == 1);
  detailContainerView->hidden = !isExpanded_;
  arrowBtn->setImage(getImage(isExpanded_ ? ArrowType::up : ArrowType::down));
  updateDetail();
  setNeedsLayout();
}

// The subtitle is updated even while closed. The page loads only when the row is open, has an
// index path, and the content view's tag equals the row and the web view's tag equals the section.
// The generation string, for example "7", is the `load` value that `didReceiveScriptMessage`
// requires.
void SolutionsCell::updateDetail() {
  if (!solution) return;
  subtitleLabel->setText(solution->subTitle);
  if (!isExpanded_ || !indexPath_) return;
  if (contentView()->tag != indexPath_->row || webView()->tag != indexPath_->section) return;
  startLoad(std::nullopt);
  const auto identity = std::to_string(loadGeneration_);
  const auto page =
      Constants::htmlHeader(platform::makeUuidString(), identity) + solution->details + Constants::htmlFooter;
  const auto generation = loadGeneration_;
  // No base URL: the page resolves nothing against the library's files.
  const auto load = webView()->loadHTMLString(page, std::nullopt);
  if (generation != loadGeneration_) return;  // the decision already started another load
  // Messages must carry this platform load number, and the recorded row is what the delegate is
  // told.
  pageLoad_ = load;
  loadedIndexPath_ = indexPath_;
  loadedSolution_ = solution;
}

// `keep` holds the cell alive while the delegate runs. For example, with generation 7,
// {"load":"7","height":812.5} calls `loadTableView(row, 812.5)`, while
// {"load":"7","height":900,"justLoaded":false,"followsView":true} calls `pageHeightChanged(row,
// 900, true)`. A height of 100001 is dropped.
void SolutionsCell::didReceiveScriptMessage(platform::UserContentController&,
                                            const platform::ScriptMessage& message) {
  auto keep = shared_from_this();
  if (message.name != kMessageHandlerName || !message.isMainFrame) return;
  // Only this row's web view, and only the page of its current load.
  if (!webView_ || message.webView.lock() != webView_) return;
  if (!pageLoad_ || !loadedIndexPath_ || message.loadIdentifier != pageLoad_) return;
  const auto& body = message.body;
  if (!body.is_object()) return;
  const auto load = body.find("load");
  if (load == body.end() || !load->is_string() ||
      load->get<std::string>() != std::to_string(loadGeneration_)) {
    return;
  }
  const auto height = body.find("height");
  if (height == body.end() || !height->is_number()) return;
  const double points = height->get<double>();
  if (!std::isfinite(points) || points < 0 || points > kMaximumPageHeight) return;
  auto owner = delegate.lock();
  if (!owner) return;
  // Anything but a plain "not at load" counts as the load's own report.
  const auto justLoaded = body.find("justLoaded");
  if (justLoaded != body.end() && justLoaded->is_boolean() && !justLoaded->get<bool>()) {
    const auto followsView = body.find("followsView");
    owner->pageHeightChanged(*loadedIndexPath_, points,
                             followsView != body.end() && followsView->is_boolean()
                                 ? std::optional(followsView->get<bool>())
                                 : std::nullopt);
  } else {
    owner->loadTableView(*loadedIndexPath_, points);
  }
}

// The request asks for the opposite of the current state. The row changes only when `setExpanded`
// is called later.
void SolutionsCell::didPressArrow() {
  auto keep = shared_from_this();
  if (auto owner = delegate.lock()) owner->arrowBtnAction(indexPath_, !isExpanded_);
}

void SolutionsCell::arrowBtnAction() {
  didPressArrow();
}

// The deflection event is sent only when there is both a solution and an analytics manager. The
// delegate is told in either case.
void SolutionsCell::solvedBtnAction() {
  auto keep = shared_from_this();
  if (solution && analyticsManager) {
    analyticsManager->sendEvent(Constants::eventDeflection, {{"solution_id", solution->id}});
  }
  if (auto owner = delegate.lock()) owner->needHelpAction();
}

}  // namespace tarvik::views
