#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "network/AnalyticsManager.h"
#include "network/FAQ.h"
#include "network/TarvikClientService.h"
#include "tarvik/Context.h"
#include "tarvik/Enums.h"
#include "tarvik/FormSettings.h"
#include "tarvik/Persona.h"
#include "tarvik/TarvikAppearance.h"
#include "tarvik/TarvikSDKDelegate.h"
#include "tarvik/platform/Button.h"
#include "tarvik/platform/CollectionView.h"
#include "tarvik/platform/ViewController.h"
#include "views/flow/AskViewControllerDelegate.h"
#include "views/review/ReviewViewControllerDelegate.h"

namespace tarvik::views {

// The root container of the support flow: the initial scene of the storyboard "main". It shows the step
// menu and exactly one child screen, builds a fresh child for every step and keeps what crosses steps.
// Its configuration properties are set before its view loads and read from then on.
class HelperViewController : public platform::ViewController,
                             public platform::CollectionViewDataSource,
                             public platform::CollectionViewDelegate,
                             public AskViewControllerDelegate,
                             public ReviewViewControllerDelegate {
 public:
  // Outlets of the scene.
  std::shared_ptr<platform::CollectionView> menuCollectionView;
  std::shared_ptr<platform::View> containerView;
  std::shared_ptr<platform::Button> exitBtn;
  std::shared_ptr<platform::View> statusBarView;

  // Configuration, written by the entry object before presentation.
  std::shared_ptr<FormSettings> commonOptions = std::make_shared<FormSettings>();
  EnvironmentMode envMode = EnvironmentMode::Development;
  std::weak_ptr<TarvikSDKDelegate> contactDelegate;
  std::vector<std::shared_ptr<Persona>> userTypes;
  std::optional<std::string> sessionIdentifier;
  std::shared_ptr<TarvikAppearance> appearance = std::make_shared<TarvikAppearance>();

  static constexpr double landscapeCollectionViewHeight = 54;
  static constexpr double landscapeSideInset = 100;

  // The current step; none until the view loads. Writing another step swaps the child screen before the
  // write returns; writing the current step or none changes nothing.
  [[nodiscard]] std::optional<MenuBarType> selectedMenu() const { return selectedMenu_; }
  void setSelectedMenu(std::optional<MenuBarType> step);

  // The scene's view with its outlets (the storyboard's part).
  void loadView() override;
  void viewDidLoad() override;
  void viewWillTransition(platform::Size size) override;
  void touchesBegan() override;
  void didReceiveMemoryWarning() override;

  void setupMenuBar();
  void exitBtnAction();
  void removeChildViewController();
  void add(const std::shared_ptr<platform::ViewController>& childVC);
  // A lone option that is neither e-mail nor phone goes to the host (or the system) at once; anything
  // else shows the Complete step.
  void checkForSingleContactOption();

  // The step menu.
  int numberOfItemsInSection(platform::CollectionView& collectionView, int section) override;
  std::shared_ptr<platform::CollectionViewCell> cellForItemAt(platform::CollectionView& collectionView,
                                                              platform::IndexPath indexPath) override;
  std::optional<platform::Size> sizeForItemAt(platform::CollectionView& collectionView,
                                              platform::IndexPath indexPath) override;
  std::optional<platform::EdgeInsets> insetForSectionAt(platform::CollectionView& collectionView,
                                                        int section) override;

  // The child screens' reports.
  void searchFAQ(const std::string& forQuestion, const std::shared_ptr<Persona>& userType,
                 const Context& context, const std::optional<std::string>& descriptionText,
                 const std::shared_ptr<network::AnalyticsManager>& analyticsManager) override;
  void backToSolutionsAction(const std::optional<std::string>& withUpdatedDesc) override;
  void didSelectSupportOption(const std::shared_ptr<SupportOption>& supportOption,
                              const Context& withCurrentContext) override;
  // Both child screens' "close the flow".
  void exitAction() override;
  void needHelpAction(bool didSolveQuery) override;

  // What crosses steps, readable by the flow's own code and tests.
  [[nodiscard]] const std::optional<std::string>& descriptionText() const { return descriptionText_; }
  [[nodiscard]] const std::vector<network::FAQ>& faqs() const { return faqs_; }
  [[nodiscard]] bool didSolveQuery() const { return didSolveQuery_; }
  [[nodiscard]] const std::shared_ptr<network::TarvikClientService>& clientService() const {
    return clientService_;
  }
  [[nodiscard]] const std::shared_ptr<network::AnalyticsManager>& analyticsManager() const {
    return analyticsManager_;
  }
  [[nodiscard]] const Context& contextTillQuestionSearch() const { return contextTillQuestionSearch_; }

  [[nodiscard]] std::string className() const override { return "HelperViewController"; }

 private:
  // The child of a step: the ask screen for Ask and Complete, the review screen for Review.
  [[nodiscard]] std::shared_ptr<platform::ViewController> makeAskScreen(MenuBarType step);
  [[nodiscard]] std::shared_ptr<platform::ViewController> makeReviewScreen();

  std::optional<std::string> descriptionText_;
  std::shared_ptr<network::TarvikClientService> clientService_;
  std::vector<network::FAQ> faqs_;
  bool didSolveQuery_ = false;
  std::shared_ptr<network::AnalyticsManager> analyticsManager_;
  Context contextTillQuestionSearch_ = Context::object();
  std::optional<MenuBarType> selectedMenu_;
};

}  // namespace tarvik::views
