#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "network/AnalyticsManager.h"
#include "network/FAQ.h"
#include "tarvik/TarvikAppearance.h"
#include "tarvik/platform/ActivityIndicator.h"
#include "tarvik/platform/Bundle.h"
#include "tarvik/platform/Button.h"
#include "tarvik/platform/ImageView.h"
#include "tarvik/platform/IndexPath.h"
#include "tarvik/platform/Label.h"
#include "tarvik/platform/LayoutConstraint.h"
#include "tarvik/platform/StackView.h"
#include "tarvik/platform/TableViewCell.h"
#include "tarvik/platform/UserContentController.h"
#include "tarvik/platform/WebView.h"
#include "views/review/SolutionsCellDelegate.h"

namespace tarvik::views {

// A row of the review screen: one solution of a found article. Closed, it shows the solution's subtitle
// and a down arrow; open, also the solution's page in a web view and a "Solved! This answers my question"
// button. The page's height script reports the page's height at its load and whenever it changes later;
// each goes to the delegate, as the load's own or as a later change (with whether the page has found its
// height to follow its view's, once it has found out), together with the row that loaded the page. The row
// never opens, closes or sizes itself, and holds its own solution only.
//
// Solution HTML comes from the service and is not trusted: the web view runs no page JavaScript (only the
// library's injected style and height scripts), the page has no file: base URL, and its wrapper carries a
// content security policy that lets no script of the page run. A height counts only when it comes from
// this row's web view and its current load, and only as a finite number up to `kMaximumPageHeight`.
//
// Configure it in this order: `setIndexPath`, the web view's navigation delegate, the content view's tag
// (the row) and the web view's tag (the section), `solution`, `setExpanded` (which loads the
// page), `delegate`, `setAppearance`, `analyticsManager`, then `setWebViewHeight` and the spinner.
class SolutionsCell : public platform::TableViewCell, public platform::ScriptMessageHandler {
 public:
  using TableViewCell::TableViewCell;

  // The name the height script posts to.
  static inline const std::string kMessageHandlerName = "sizeNotification";
  // The tallest page height believed; anything above (or not a finite number, or below 0) is ignored.
  static constexpr double kMaximumPageHeight = 100000;

  // The row's nib: its views with the outlets connected (loading then runs awakeFromNib()). Its icons and
  // style sheet come from the library's resource bundle, or from the bundle given.
  [[nodiscard]] static std::shared_ptr<platform::View> instantiateFromNib();
  [[nodiscard]] static std::shared_ptr<platform::View> instantiateFromNib(
      std::shared_ptr<platform::Bundle> resourceBundle);

  // Outlets.
  std::shared_ptr<platform::View> activityIndicatorView;
  std::shared_ptr<platform::ActivityIndicator> activityIndicator;
  std::shared_ptr<platform::StackView> stackView;
  std::shared_ptr<platform::ImageView> bottomDottedLine;
  std::shared_ptr<platform::ImageView> dottedLineView;
  std::shared_ptr<platform::Label> otherAnswersLabel;
  std::shared_ptr<platform::Label> subtitleLabel;
  std::shared_ptr<platform::Button> arrowBtn;
  std::shared_ptr<platform::Button> solvedBtn;
  std::shared_ptr<platform::View> otherAnswersContainerView;
  std::shared_ptr<platform::View> detailContainerView;
  std::shared_ptr<platform::View> solvedBtnContainerView;
  std::shared_ptr<platform::View> arrowBtnContainerView;

  std::weak_ptr<SolutionsCellDelegate> delegate;
  std::optional<network::Solution> solution;
  std::shared_ptr<network::AnalyticsManager> analyticsManager;

  [[nodiscard]] const std::shared_ptr<TarvikAppearance>& appearance() const { return appearance_; }
  // Restyles the fonts and the solved button's colours, on every assignment.
  void setAppearance(std::shared_ptr<TarvikAppearance> appearance);
  [[nodiscard]] const std::optional<platform::IndexPath>& indexPath() const { return indexPath_; }
  // Shows the top dotted line on row 0 only; assigning nothing changes nothing.
  void setIndexPath(std::optional<platform::IndexPath> indexPath);
  [[nodiscard]] bool isExpanded() const { return isExpanded_; }
  // Refreshes the whole row and (open, with a solution, tags agreeing) loads its page; every assignment.
  void setExpanded(bool isExpanded);
  [[nodiscard]] double webViewHeight() const { return webViewHeight_; }
  void setWebViewHeight(double height);
  // The web view's height constraint (priority 750).
  [[nodiscard]] const std::shared_ptr<platform::LayoutConstraint>& heightConstraint() const {
    return heightConstraint_;
  }

  // The web view and its user content controller, made on first use and kept for the cell's life.
  [[nodiscard]] const std::shared_ptr<platform::WebView>& webView();
  [[nodiscard]] const std::shared_ptr<platform::UserContentController>& controller();

  // Empties the web view: the blank page.
  void loadBlankPage();
  // Whether a navigation the web view asks about is one of the loads this row started itself (its page or
  // the blank page); a link or the page's own navigation is not.
  [[nodiscard]] bool isOwnLoad(const platform::NavigationAction& action);
  // The solution whose page the web view holds now, if any.
  [[nodiscard]] const std::optional<network::Solution>& shownSolution() const { return loadedSolution_; }

  void updateDetail();
  void didPressArrow();
  void arrowBtnAction();
  void solvedBtnAction();
  void updateStackViewContents();

  void awakeFromNib() override;
  void layoutSubviews() override;
  void didReceiveScriptMessage(platform::UserContentController& controller,
                               const platform::ScriptMessage& message) override;

  [[nodiscard]] double fittingHeight() const override;
  [[nodiscard]] std::string kindName() const override { return "SolutionsCell"; }

  // The style script of a style sheet: it adds the sheet, handed over as a JSON string, to the page's head.
  [[nodiscard]] static std::string styleScript(const std::string& styleSheet);

 private:
  void startLoad(const std::optional<std::string>& url);

  std::shared_ptr<platform::Bundle> resourceBundle_;
  std::shared_ptr<TarvikAppearance> appearance_ = std::make_shared<TarvikAppearance>();
  std::optional<platform::IndexPath> indexPath_;
  bool isExpanded_ = false;
  double webViewHeight_ = 0;
  std::shared_ptr<platform::UserContentController> controller_;
  std::shared_ptr<platform::WebView> webView_;
  std::shared_ptr<platform::LayoutConstraint> heightConstraint_;

  // Every load this row starts gets the next generation; a height counts only for the current one.
  std::uint64_t loadGeneration_ = 0;
  // The platform's number of the load of the current page, and the row and solution it shows.
  std::optional<std::uint64_t> pageLoad_;
  std::optional<platform::IndexPath> loadedIndexPath_;
  std::optional<network::Solution> loadedSolution_;
  // Loads started here whose navigation has not been decided yet (their URLs; none for an HTML page).
  std::deque<std::optional<std::string>> expectedLoads_;
};

}  // namespace tarvik::views
