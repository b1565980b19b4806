#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "network/AnalyticsManager.h"
#include "network/FAQ.h"
#include "tarvik/TarvikAppearance.h"
#include "tarvik/platform/Button.h"
#include "tarvik/platform/IndexPath.h"
#include "tarvik/platform/Label.h"
#include "tarvik/platform/TableView.h"
#include "tarvik/platform/TextView.h"
#include "tarvik/platform/View.h"
#include "tarvik/platform/ViewController.h"
#include "tarvik/platform/WebView.h"
#include "views/review/ReviewViewControllerDelegate.h"
#include "views/review/SolutionsCellDelegate.h"

namespace tarvik::views {

class SolutionsCell;

// The screen of the Review step: the found articles, one section each under the article's title (a link),
// one row per solution whose page opens inside the row; "Do these solutions help?" with "Solved!" and
// "I Need Help". The verdict goes to the delegate. The screen keeps which rows are open and the measured
// page heights per orientation, and sends the Review step's analytics events. A row takes the height its
// page reports at each load, and each change its page reports after loading (content that arrives or opens
// later, or closes), where it stands: a report never loads the page again. A row whose page has found that
// its height follows its view's (it would grow with every load in a taller row) keeps its height when it is
// laid out anew, and follows that load's later changes by what they move, until its page finds otherwise,
// reports less at a load than the row it loaded in, or reports a change that would leave the row nothing.
//
// The scene "ReviewViewController" of the storyboard "main". Its owner sets `faqs`, `delegate`,
// `appearance` and `analyticsManager`, in this order, before the view loads; none of them restyles on
// assignment.
//
// Links: a link a person activates in a solution page, or the article title link, is opened outside the
// library only when it is an absolute http or https URL the platform can open ("source_link_clicked" or
// "view_source" then names the solution); every other navigation of a solution page that is not the
// row's own load is cancelled.
class ReviewViewController : public platform::ViewController,
                             public platform::TableViewDataSource,
                             public platform::TableViewDelegate,
                             public platform::TextViewDelegate,
                             public platform::NavigationDelegate,
                             public SolutionsCellDelegate {
 public:
  // A fresh screen with its storyboard outlets (the view loads on first use).
  [[nodiscard]] static std::shared_ptr<platform::ViewController> instantiateFromStoryboard();

  // The height an open row shows until its page reports one.
  static constexpr double kUnmeasuredRowHeight = 50;
  static constexpr double kHeaderHeight = 42;

  // Outlets.
  std::shared_ptr<platform::TableView> faqsTableView;
  std::shared_ptr<platform::Button> unSolvedBtn;
  std::shared_ptr<platform::Button> solvedBtn;
  std::shared_ptr<platform::View> bottomContainerView;
  std::shared_ptr<platform::Label> solutionsHelpedLabel;

  std::weak_ptr<ReviewViewControllerDelegate> delegate;
  // The open rows; the first solution of the first article starts open.
  std::vector<platform::IndexPath> expandedIndexArr{platform::IndexPath::forRow(0, 0)};
  std::vector<network::FAQ> faqs;
  std::shared_ptr<TarvikAppearance> appearance = std::make_shared<TarvikAppearance>();
  std::shared_ptr<network::AnalyticsManager> analyticsManager;
  // A person has dragged the table ("scroll_solutions" is sent once).
  bool didScroll = false;
  std::map<platform::IndexPath, double> contentHeightPortrait;
  std::map<platform::IndexPath, double> contentHeightLandscape;

  // The buttons' actions.
  void unSolvedBtnAction();
  void solvedBtnAction();
  // The question is solved: tells the delegate.
  void needHelpAction() override;

  void loadView() override;
  void viewDidLoad() override;
  void viewDidAppear(bool animated) override;
  void viewWillTransition(platform::Size size) override;
  void didReceiveMemoryWarning() override;
  [[nodiscard]] std::string className() const override { return "ReviewViewController"; }

  // The table.
  int numberOfSectionsInTableView(platform::TableView& tableView) override;
  int numberOfRowsInSection(platform::TableView& tableView, int section) override;
  std::shared_ptr<platform::TableViewCell> cellForRowAt(platform::TableView& tableView,
                                                        platform::IndexPath indexPath) override;
  std::shared_ptr<platform::View> viewForHeaderInSection(platform::TableView& tableView,
                                                         int section) override;
  std::optional<double> heightForHeaderInSection(platform::TableView& tableView, int section) override;
  std::optional<double> heightForFooterInSection(platform::TableView& tableView, int section) override;
  void scrollViewDidScroll(platform::ScrollView& scrollView) override;

  // The article title links.
  bool textViewShouldInteractWithURL(platform::TextView& view, const std::string& url,
                                     platform::TextRange range) override;
  // Every navigation of every solution page.
  void decidePolicyFor(platform::WebView& webView, const platform::NavigationAction& action,
                       platform::PolicyDecision decision) override;

  // The solution rows.
  void arrowBtnAction(std::optional<platform::IndexPath> indexPath, bool isExpanded) override;
  void loadTableView(platform::IndexPath indexPath, double height) override;
  void pageHeightChanged(platform::IndexPath indexPath, double height,
                         std::optional<bool> followsView) override;

 private:
  [[nodiscard]] const network::Solution* solutionAt(platform::IndexPath indexPath) const;
  [[nodiscard]] bool isOpen(platform::IndexPath indexPath) const;
  [[nodiscard]] std::map<platform::IndexPath, double>& heightsForCurrentOrientation();
  [[nodiscard]] std::set<platform::IndexPath>& sizedAfterViewForCurrentOrientation();
  // Stores the row's height for the orientation and sizes the row where it stands.
  void showHeight(platform::IndexPath indexPath, double height);
  [[nodiscard]] std::shared_ptr<SolutionsCell> cellShowing(const platform::WebView& webView) const;
  void send(const std::string& eventName, const network::Json& metadata = network::Json::object()) const;
  // Opens a person's link outside when it is an absolute http(s) URL the platform can open.
  bool openOutside(const std::string& url) const;

  // The rows whose page has shown that its height follows its view's, per orientation.
  std::set<platform::IndexPath> sizedAfterViewPortrait_;
  std::set<platform::IndexPath> sizedAfterViewLandscape_;
  // For a row that kept its height when its page loaded again: what the row holds less what that load
  // reported, which the load's later reports are moved by.
  std::map<platform::IndexPath, double> reportOffsets_;
  // The rows this screen has configured, so that a navigation can be matched to its row's web view.
  std::vector<std::weak_ptr<SolutionsCell>> configuredCells_;
};

}  // namespace tarvik::views
