/*
 * Builds and drives the flow's root container. loadView creates the status bar, exit button,
 * horizontal step menu and container in code and places them on every layout pass. viewDidLoad
 * wires the menu, makes the client service and analytics manager from the first persona and the
 * session identifier, then selects Ask. setSelectedMenu builds a fresh child for each new step,
 * and add swaps it into the container after removing every previous child, so at most one child is
 * attached.
 */
#include "views/flow/HelperViewController.h"

#include "sdk/Constants.h"
#include "sdk/ObjectExtensions.h"
#include "tarvik/platform/Device.h"
#include "tarvik/platform/FlowLayout.h"
#include "tarvik/platform/Storyboard.h"
#include "viewmodel/AskViewModel.h"
#include "views/flow/AskViewController.h"
#include "views/flow/FlowRootView.h"
#include "views/flow/MenuCell.h"

namespace tarvik::views {
namespace {

// The fixed heights of the status-bar strip and of each bar, and the exit button's width.
constexpr double kStatusBarHeight = 20;
constexpr double kBarHeight = 44;
constexpr double kExitButtonWidth = 120;

}  // namespace

void HelperViewController::loadView() {
  auto root = std::make_shared<FlowRootView>(platform::Screen::main().bounds);
  statusBarView = std::make_shared<platform::View>();
  statusBarView->backgroundColor = Constants::themeColor;
  exitBtn = std::make_shared<platform::Button>();
  auto layout = std::make_shared<platform::FlowLayout>();
  layout->scrollDirection = platform::ScrollDirection::horizontal;
  layout->minimumInteritemSpacing = 0;
  layout->minimumLineSpacing = 0;
  menuCollectionView = platform::CollectionView::make(platform::Rect(), layout);
  menuCollectionView->backgroundColor = Constants::themeColor;
  containerView = std::make_shared<platform::View>();
  root->addSubview(statusBarView);
  statusBarView->addSubview(exitBtn);
  root->addSubview(menuCollectionView);
  root->addSubview(containerView);
  std::weak_ptr<HelperViewController> weakSelf =
      std::static_pointer_cast<HelperViewController>(shared_from_this());
  // The closure is stored on the root view, which the controller owns, so it captures self weakly
  // to avoid a cycle.
  root->placeSubviews = [weakSelf](platform::Rect bounds) {
    auto self = weakSelf.lock();
    if (!self) return;
    // Example: bounds of 375 by 667 give a 64-point top strip, the menu at y 64 with height 44,
    // and the container at y 108 with height 667 − 108 = 559.
    const double top = kStatusBarHeight + kBarHeight;
    self->statusBarView->setFrame(platform::Rect(0, 0, bounds.width(), top));
    self->exitBtn->setFrame(platform::Rect(0, kStatusBarHeight, kExitButtonWidth, kBarHeight));
    self->menuCollectionView->setFrame(platform::Rect(0, top, bounds.width(), kBarHeight));
    self->containerView->setFrame(
        platform::Rect(0, top + kBarHeight, bounds.width(), bounds.height() - top - kBarHeight));
    // The child screen follows the container view's size.
    for (const auto& child : self->children()) {
      if (child->isViewLoaded()) child->view()->setFrame(self->containerView->bounds());
    }
  };
  // One layout pass before setView gives every outlet its frame before anything reads it.
  root->layoutIfNeeded();
  setView(root);
  exitBtn->addTarget(this, &HelperViewController::exitBtnAction, platform::ControlEvent::touchUpInside);
}

void HelperViewController::viewDidLoad() {
  ViewController::viewDidLoad();
  // The identifier matches the one cellForItemAt dequeues with.
  menuCollectionView->registerNib(tarvik::className<MenuCell>(), tarvik::className<MenuCell>());
  auto self = std::static_pointer_cast<HelperViewController>(shared_from_this());
  menuCollectionView->setDataSource(self);
  menuCollectionView->setDelegate(self);
  setupMenuBar();
  // The client service uses the first persona's credentials and exists only when there is at least
  // one persona.
  if (!userTypes.empty()) {
    const auto& first = userTypes.front();
    clientService_ = std::make_shared<network::TarvikClientService>(first->apiKey, first->orgId,
                                                                    first->connectorId, sessionIdentifier);
  }
  // Analytics needs both a session identifier and a client service; otherwise analyticsManager_
  // stays null and events are skipped.
  if (sessionIdentifier && clientService_) {
    analyticsManager_ =
        std::make_shared<network::AnalyticsManager>(*sessionIdentifier, envMode, clientService_);
  }
  // Selected last, so the Ask screen receives the analytics manager created just above.
  setSelectedMenu(MenuBarType::Ask);
}

void HelperViewController::setSelectedMenu(std::optional<MenuBarType> step) {
  // No step, or the current one, changes nothing.
  if (!step || step == selectedMenu_) return;
  auto keep = shared_from_this();
  selectedMenu_ = step;
  // Review gets the review screen; Ask and Complete get the ask screen for that step. When no
  // screen comes back, nothing is added.
  auto child = *step == MenuBarType::Review ? makeReviewScreen() : makeAskScreen(*step);
  if (child) add(child);
  if (menuCollectionView) menuCollectionView->reloadData();
}

std::shared_ptr<platform::ViewController> HelperViewController::makeAskScreen(MenuBarType step) {
  auto screen = std::dynamic_pointer_cast<AskViewController>(
      platform::Storyboard("main").instantiateViewController(tarvik::className<AskViewController>()));
  if (!screen) return nullptr;
  auto viewModel = std::make_shared<viewmodel::AskViewModel>(userTypes, step, commonOptions);
  // Only the Complete step after a query reported as solved starts in the answered state, which
  // also marks typing as started.
  viewModel->didSolveAnswer = step == MenuBarType::Complete && didSolveQuery_;
  viewModel->textDescription = descriptionText_;
  viewModel->envMode = envMode;
  // Tells the ask screen how many FAQs the last search returned.
  screen->solutionCount = static_cast<std::int64_t>(faqs_.size());
  screen->delegate = std::static_pointer_cast<HelperViewController>(shared_from_this());
  screen->contactDelegate = contactDelegate;
  screen->askViewModel = viewModel;
  screen->appearance = appearance;
  screen->analyticsManager = analyticsManager_;
  screen->didStartTypingInput = viewModel->didSolveAnswer;
  return screen;
}

void HelperViewController::add(const std::shared_ptr<platform::ViewController>& childVC) {
  auto keep = shared_from_this();
  // The menu item's index is the step's raw value.
  if (selectedMenu_ && menuCollectionView) {
    menuCollectionView->selectItem(platform::IndexPath::forItem(rawValue(*selectedMenu_), 0), true,
                                   platform::CollectionScrollPosition::centeredHorizontally);
  }
  // Removing the old children first keeps the container holding one child.
  removeChildViewController();
  addChild(childVC);
  auto childView = childVC->view();
  // Takes the container's current bounds; later layout passes keep the child in step with it.
  childView->setFrame(containerView->bounds());
  containerView->addSubview(childView);
  view()->bringSubviewToFront(containerView);
  childVC->didMove(shared_from_this());
}

void HelperViewController::removeChildViewController() {
  auto keep = shared_from_this();
  // Iterates a copy, since removeFromParent changes the children list.
  const auto current = children();
  for (const auto& child : current) {
    child->willMove(nullptr);
    if (child->isViewLoaded()) child->view()->removeFromSuperview();
    child->removeFromParent();
  }
}

void HelperViewController::exitBtnAction() {
  auto keep = shared_from_this();
  // The personas are cleared before the flow is dismissed.
  userTypes.clear();
  dismiss(true);
}

void HelperViewController::touchesBegan() {
  auto keep = shared_from_this();
  ViewController::touchesBegan();
  view()->endEditing(true);
}

void HelperViewController::viewWillTransition(platform::Size size) {
  auto keep = shared_from_this();
  ViewController::viewWillTransition(size);
  // Invalidating makes the menu ask sizeForItemAt and insetForSectionAt again for the new
  // orientation.
  if (menuCollectionView && menuCollectionView->collectionViewLayout()) {
    menuCollectionView->collectionViewLayout()->invalidateLayout();
  }
}

void HelperViewController::didReceiveMemoryWarning() {
  ViewController::didReceiveMemoryWarning();
}

}  // namespace tarvik::views
