/*
 * Builds the Ask and Complete screen in code. loadView makes the root, the table, the bottom bar
 * and three buttons, and lays them out by hand from two constraint constants. viewDidLoad titles
 * the buttons and runs initialSetup. initialSetup registers the row nibs, subscribes to keyboard
 * events, styles the buttons, and picks which buttons show from the view model's menu bar type.
 * Entry points that may swap the screen away hold a strong reference while they run.
 */
#include "views/flow/AskViewController.h"

#include "sdk/Constants.h"
#include "sdk/ObjectExtensions.h"
#include "tarvik/platform/Device.h"
#include "views/cells/AttachmentCell.h"
#include "views/cells/HelpDescriptionCell.h"
#include "views/cells/QuestionTextViewCell.h"
#include "views/cells/SwitchTableViewCell.h"
#include "views/cells/TextFieldCell.h"
#include "views/cells/UserCell.h"
#include "views/dropdown/DropDownCell.h"
#include "views/flow/FlowRootView.h"

namespace tarvik::views {
namespace {

// The buttons are centred vertically in the bar: (60 - 44) / 2 = 8 points from its top.
constexpr double kBarHeight = 60;
constexpr double kButtonHeight = 44;
constexpr double kButtonWidth = 150;
constexpr double kButtonFontSize = 16;
constexpr double kDisabledAlpha = 0.4;

}  // namespace

std::vector<viewmodel::FormTableViewSection> AskViewController::searchFormTableSections() const {
  if (!askViewModel) return {};
  return askViewModel->getFormTableViewDataSource();
}

void AskViewController::loadView() {
  auto root = std::make_shared<FlowRootView>(platform::Screen::main().bounds);
  root->backgroundColor = platform::Color::white();
  searchFormTableView = std::make_shared<platform::TableView>();
  bottomContainerView = std::make_shared<platform::View>();
  bottomContainerView->backgroundColor = platform::Color::white();
  continueBtn = std::make_shared<platform::Button>();
  submitBtn = std::make_shared<platform::Button>();
  solutionsBtn = std::make_shared<platform::Button>();
  // These constraints only carry constants that placeSubviews reads. A larger bottom constant
  // raises the bar, and the submit constant shifts Submit sideways.
  bottomContainerViewBottomConstraint = root->addConstraint("bottomContainerViewBottom", 0);
  submitBtnCenterXConstraint = root->addConstraint("submitBtnCenterX", 0);
  root->addSubview(searchFormTableView);
  root->addSubview(bottomContainerView);
  bottomContainerView->addSubview(continueBtn);
  bottomContainerView->addSubview(submitBtn);
  bottomContainerView->addSubview(solutionsBtn);
  // The root owns the layout closure and the screen owns the root, so the closure holds the screen
  // weakly to avoid a cycle.
  std::weak_ptr<AskViewController> weakSelf = std::static_pointer_cast<AskViewController>(shared_from_this());
  root->placeSubviews = [weakSelf](platform::Rect bounds) {
    auto self = weakSelf.lock();
    if (!self) return;
    // With a 600-high root and a constant of 0, the bar starts at y 540.
    const double barY = bounds.height() - kBarHeight - self->bottomContainerViewBottomConstraint->constant;
    self->bottomContainerView->setFrame(platform::Rect(0, barY, bounds.width(), kBarHeight));
    // The table fills the whole root and the bar covers its bottom; the content inset set in
    // initialSetup keeps the last rows reachable.
    self->searchFormTableView->setFrame(platform::Rect(0, 0, bounds.width(), bounds.height()));
    const double buttonY = (kBarHeight - kButtonHeight) / 2;
    // At width 320, centreX is 85; Submit beside Solutions then goes to 168 and Solutions to 2.
    const double centreX = (bounds.width() - kButtonWidth) / 2;
    self->continueBtn->setFrame(platform::Rect(centreX, buttonY, kButtonWidth, kButtonHeight));
    self->submitBtn->setFrame(platform::Rect(centreX + self->submitBtnCenterXConstraint->constant, buttonY,
                                             kButtonWidth, kButtonHeight));
    self->solutionsBtn->setFrame(platform::Rect(centreX - AskViewController::submitBtnOffsetBesideSolutions,
                                                buttonY, kButtonWidth, kButtonHeight));
  };
  root->layoutIfNeeded();
  setView(root);
  // The table takes the screen as a shared pointer, which requires the screen itself to be owned
  // by one.
  auto self = weakSelf.lock();
  searchFormTableView->setDataSource(self);
  searchFormTableView->setDelegate(self);
  continueBtn->addTarget(this, &AskViewController::continueBtnAction, platform::ControlEvent::touchUpInside);
  submitBtn->addTarget(this, &AskViewController::submitBtnAction, platform::ControlEvent::touchUpInside);
  solutionsBtn->addTarget(this, &AskViewController::solutionsBtnAction,
                          platform::ControlEvent::touchUpInside);
}

void AskViewController::viewDidLoad() {
  auto keep = shared_from_this();
  ViewController::viewDidLoad();
  continueBtn->setTitle(Constants::continueToSolutions());
  submitBtn->setTitle(Constants::submitNow());
  solutionsBtn->setTitle(Constants::solutions());
  initialSetup();
}

void AskViewController::registerCells() {
  // Each row class is registered under its own name, which doubles as its reuse identifier.
  const std::string names[] = {tarvik::className<HelpDescriptionCell>(),  tarvik::className<UserCell>(),
                               tarvik::className<QuestionTextViewCell>(), tarvik::className<TextFieldCell>(),
                               tarvik::className<SwitchTableViewCell>(),  tarvik::className<DropDownCell>(),
                               tarvik::className<AttachmentCell>()};
  for (const auto& name : names) searchFormTableView->registerNib(name, name);
}

void AskViewController::initialSetup() {
  auto keep = shared_from_this();
  registerCells();
  // An already solved answer goes straight to the review confirmation and skips the keyboard
  // subscriptions and button set-up.
  if (askViewModel->didSolveAnswer) {
    showConfirmationView(MenuBarType::Review);
    return;
  }
  // Released with the screen: no notification reaches a screen that is gone.
  std::weak_ptr<AskViewController> weakSelf = std::static_pointer_cast<AskViewController>(shared_from_this());
  auto& center = platform::NotificationCenter::defaultCenter();
  keyboardWillShowSubscription_ =
      center.addKeyboardObserver(platform::KeyboardEvent::willShow, [weakSelf](const auto& notification) {
        if (auto self = weakSelf.lock()) self->keyboardWillShow(notification);
      });
  keyboardWillHideSubscription_ =
      center.addKeyboardObserver(platform::KeyboardEvent::willHide, [weakSelf](const auto& notification) {
        if (auto self = weakSelf.lock()) self->keyboardWillHide(notification);
      });

  // Solutions keeps a fixed border colour; Continue and Submit get theirs from changeBtnState.
  continueBtn->layer.borderWidth = 1;
  continueBtn->layer.cornerRadius = 5;
  submitBtn->layer.borderWidth = 1;
  submitBtn->layer.cornerRadius = 5;
  solutionsBtn->layer.cornerRadius = 5;
  solutionsBtn->layer.borderColor = Constants::borderColor;
  solutionsBtn->layer.borderWidth = 1;
  // When no font comes back, the buttons keep the platform's default font.
  if (auto font = getFont(appearance->fontFamilyName, kButtonFontSize, FontType::Bold)) {
    solutionsBtn->titleLabel()->font = font;
    continueBtn->titleLabel()->font = font;
    submitBtn->titleLabel()->font = font;
  }
  solutionsBtn->setImage(getImage(ArrowType::left));

  const auto& settings = askViewModel->commonOptions;
  switch (askViewModel->menuBarType()) {
    case MenuBarType::Ask:
      continueBtn->hidden = false;
      submitBtn->hidden = true;
      solutionsBtn->hidden = true;
      // In Ask the buttons start disabled whatever the form's state.
      changeBtnState(false);
      break;
    case MenuBarType::Complete:
      continueBtn->hidden = true;
      submitBtn->hidden = false;
      // Submit is centred when there are no solutions; otherwise it moves 83 points right to make
      // room for Solutions.
      submitBtnCenterXConstraint->constant = solutionCount == 0 ? 0 : submitBtnOffsetBesideSolutions;
      solutionsBtn->hidden = solutionCount == 0;
      changeBtnState(true);
      // With a pre-contact form and a living contact delegate, Submit is retitled and the view
      // model is told Continue is on.
      if (settings->showPreContactForm() && !contactDelegate.expired()) {
        askViewModel->isContinueEnabled = true;
        submitBtn->setTitle(Constants::continueBtnTitle());
      }
      if (settings->showPreContactForm() && analyticsManager) {
        analyticsManager->sendEvent(Constants::eventPreformShown);
      }
      break;
    case MenuBarType::Review:
      break;
  }
  // The constraint constant may have changed above, and placeSubviews only reads it at the next
  // layout.
  view()->setNeedsLayout();

  searchFormTableView->separatorStyle = platform::SeparatorStyle::none;
  // The bar's height, already set by the layout in loadView, becomes the table's bottom inset
  // (60).
  searchFormTableView->contentInset.bottom = bottomContainerView->bounds().height();

  // A lone persona is chosen on the user's behalf, which starts its form load at once.
  if (askViewModel->userTypes.size() == 1) {
    const auto only = askViewModel->userTypes.front();
    only->isSelected = true;
    didSelectUserType(only);
  }
  // In Complete without a pre-contact form, the contact options are requested as soon as the
  // screen is set up.
  if (askViewModel->menuBarType() == MenuBarType::Complete && !settings->showPreContactForm()) {
    handleContactOptionsForm();
  }
}

void AskViewController::changeBtnState(bool isEnabled) {
  // Both buttons are on only when the caller allows it, a view model exists and its form
  // validates; otherwise their colour drops to 0.4 alpha.
  const bool on = isEnabled && askViewModel && askViewModel->validate();
  const auto colour = on ? appearance->themeColor : appearance->themeColor.withAlpha(kDisabledAlpha);
  for (const auto& button : {continueBtn, submitBtn}) {
    button->setEnabled(on);
    button->setTitleColor(colour, platform::ControlState::normal);
    button->layer.borderColor = colour;
  }
}

void AskViewController::scrollViewWillBeginDragging(platform::ScrollView& /*scrollView*/) {
  auto keep = shared_from_this();
  // Scrolling the form closes any open dropdown overlay.
  dismissDropDownForm();
}

void AskViewController::viewWillTransition(platform::Size size) {
  auto keep = shared_from_this();
  // Editing ends and the dropdown closes before the size changes, and the contact grid is laid out
  // again.
  view()->endEditing(true);
  dismissDropDownForm();
  reloadContactOptions();
  ViewController::viewWillTransition(size);
}

void AskViewController::didReceiveMemoryWarning() {
  // Only forwards the warning to the base class; this screen frees nothing of its own here.
  ViewController::didReceiveMemoryWarning();
}

}  // namespace tarvik::views
