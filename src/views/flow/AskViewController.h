#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "network/AnalyticsManager.h"
#include "tarvik/SupportOption.h"
#include "tarvik/TarvikAppearance.h"
#include "tarvik/TarvikSDKDelegate.h"
#include "tarvik/form/DropdownItem.h"
#include "tarvik/form/Form.h"
#include "tarvik/platform/Button.h"
#include "tarvik/platform/CaptchaClient.h"
#include "tarvik/platform/LayoutConstraint.h"
#include "tarvik/platform/MailComposeViewController.h"
#include "tarvik/platform/NotificationCenter.h"
#include "tarvik/platform/Subscription.h"
#include "tarvik/platform/TableView.h"
#include "tarvik/platform/ViewController.h"
#include "tarvik/platform/WebView.h"
#include "viewmodel/AskViewModel.h"
#include "viewmodel/FormTableViewSection.h"
#include "views/cells/AttachmentCellDelegate.h"
#include "views/cells/QuestionTextViewCellDelegate.h"
#include "views/cells/SwitchTableViewCellDelegate.h"
#include "views/cells/TextFieldCellDelegate.h"
#include "views/cells/UserCellDelegate.h"
#include "views/confirmation/CloseConfirmationViewDelegate.h"
#include "views/contact/ContactFormViewDelegate.h"
#include "views/dropdown/DropDownCellDelegate.h"
#include "views/dropdown/DropDownType.h"
#include "views/dropdown/DropDownView.h"
#include "views/dropdown/DropDownViewDelegate.h"
#include "views/flow/AskViewControllerDelegate.h"

namespace tarvik::views {

class ContactFormView;
class CloseConfirmationView;

// The screen of the Ask and Complete steps: the view model's form as a table above a bar of three buttons,
// and the host of the flow's overlays (dropdown, contact options, closing confirmation, CAPTCHA page).
// The root container makes one per visit of a step, sets the public fields below and only then installs
// it. Entry points that can reach the container (and so swap this screen away) keep the screen alive while
// they run; completions hold it weakly.
class AskViewController : public platform::ViewController,
                          public platform::TableViewDataSource,
                          public platform::TableViewDelegate,
                          public QuestionTextViewCellDelegate,
                          public TextFieldCellDelegate,
                          public SwitchTableViewCellDelegate,
                          public DropDownCellDelegate,
                          public DropDownViewDelegate,
                          public UserCellDelegate,
                          public ContactFormViewDelegate,
                          public platform::MailComposeDelegate,
                          public CloseConfirmationViewDelegate,
                          public AttachmentCellDelegate {
 public:
  // Margin under the last row while the keyboard is up.
  static constexpr double keyboardMargin = 12;
  // Offset of the submit button from the bar's centre when the Solutions button shows beside it.
  static constexpr double submitBtnOffsetBesideSolutions = 83;
  static constexpr double dropDownInset = 15;

  // Outlets of the scene.
  std::shared_ptr<platform::Button> continueBtn;
  std::shared_ptr<platform::Button> submitBtn;
  std::shared_ptr<platform::Button> solutionsBtn;
  std::shared_ptr<platform::TableView> searchFormTableView;
  std::shared_ptr<platform::View> bottomContainerView;
  std::shared_ptr<platform::LayoutConstraint> bottomContainerViewBottomConstraint;
  std::shared_ptr<platform::LayoutConstraint> submitBtnCenterXConstraint;

  // Set by the container before the view loads.
  std::weak_ptr<AskViewControllerDelegate> delegate;
  std::weak_ptr<TarvikSDKDelegate> contactDelegate;
  std::shared_ptr<viewmodel::AskViewModel> askViewModel;
  std::int64_t solutionCount = 0;
  std::shared_ptr<TarvikAppearance> appearance = std::make_shared<TarvikAppearance>();
  std::shared_ptr<network::AnalyticsManager> analyticsManager;
  bool didStartTypingInput = false;

  // The screen's own state.
  std::shared_ptr<DropDownView> dropDownView;
  bool isTableViewEditing = false;
  std::shared_ptr<ContactFormView> contactFormView;
  std::shared_ptr<CloseConfirmationView> confirmationView;
  std::shared_ptr<platform::CaptchaClient> recaptcha;
  std::shared_ptr<platform::WebView> webView;

  // The sections the table shows, asked of the view model at every read (none without one).
  [[nodiscard]] std::vector<viewmodel::FormTableViewSection> searchFormTableSections() const;

  // --- Set-up ---
  void loadView() override;
  void viewDidLoad() override;
  void registerCells();
  void initialSetup();
  // Continue and Submit are enabled exactly while `isEnabled` holds and the form validates.
  void changeBtnState(bool isEnabled);
  void scrollViewWillBeginDragging(platform::ScrollView& scrollView) override;
  void viewWillTransition(platform::Size size) override;
  void didReceiveMemoryWarning() override;

  // --- The form table ---
  int numberOfSectionsInTableView(platform::TableView& tableView) override;
  int numberOfRowsInSection(platform::TableView& tableView, int section) override;
  std::shared_ptr<platform::TableViewCell> cellForRowAt(platform::TableView& tableView,
                                                        platform::IndexPath indexPath) override;
  std::optional<double> heightForRowAt(platform::TableView& tableView,
                                       platform::IndexPath indexPath) override;
  void didSelectRowAt(platform::TableView& tableView, platform::IndexPath indexPath) override;

  // --- Field edits (both text cells' reports) ---
  void didStartEditing(const std::optional<platform::IndexPath>& indexPath) override;
  void didChangeText(const std::optional<std::string>& text,
                     const std::optional<platform::IndexPath>& indexPath) override;
  void didEndEditing(const std::optional<std::string>& text,
                     const std::optional<platform::IndexPath>& indexPath) override;
  void didChangeAnswer(bool isSelected, const std::optional<platform::IndexPath>& indexPath) override;
  void storeProperty(const std::optional<std::string>& forText,
                     const std::optional<platform::IndexPath>& withIndexPath);
  void updateProperties(const std::optional<std::string>& text,
                        const std::optional<platform::IndexPath>& indexPath);

  // --- Dropdown and form choice ---
  void showDropDown(platform::IndexPath indexPath) override;
  void populateDropDownForm(const std::optional<std::vector<form::Form>>& withFormTitles,
                            const std::optional<std::vector<form::DropdownItem>>& withItems,
                            platform::IndexPath forIndexPath, DropDownType type);
  void dismissDropDownForm() override;
  void didSelectDropDownItem(const std::optional<form::DropdownItem>& item,
                             const std::optional<platform::IndexPath>& indexPath) override;
  void didSelectForm(const std::optional<form::Form>& form,
                     const std::optional<platform::IndexPath>& indexPath) override;

  // --- Persona choice and form loading ---
  void didSelectUserType(const std::shared_ptr<Persona>& userType) override;

  // --- Keyboard avoidance ---
  void keyboardWillShow(const platform::KeyboardNotification& notification);
  void keyboardWillHide(const platform::KeyboardNotification& notification);

  // --- Contact options ---
  // Asks the host for the options of the current context and shows them, or acts on a lone one; no
  // title means Constants::solutions().
  void handleContactOptionsForm(const std::optional<std::string>& withBtnTitle = std::nullopt);
  void showContactOptions(const std::string& withBtnTitle);
  void dismissContactForm();
  // After a rotation: the contact options overlay, when shown, lays its grid out again.
  void reloadContactOptions();
  void solutionsBtnAction();
  // Back to the solutions, from the contact options overlay or the closing confirmation.
  void backToSolutionsAction() override;
  void contactFormBackBtnAction() override;
  void didSelectSupportOption(const std::shared_ptr<SupportOption>& selectedSupportOption) override;

  // --- Question and ticket submission, CAPTCHA ---
  void continueBtnAction();
  void submitBtnAction();
  void createTicket(const std::optional<std::string>& withToken);

  // --- Mail fallback ---
  void openMail();
  void mailComposeControllerDidFinish(platform::MailComposeViewController& controller,
                                      platform::MailComposeResult result,
                                      const std::optional<std::string>& error) override;

  // --- Closing confirmation ---
  void showConfirmationView(MenuBarType withType);
  void doneBtnAction() override;

  // --- Attachments ---
  void attachmentBtnAction(const std::shared_ptr<platform::View>& sender) override;
  void removeAttachment(std::ptrdiff_t atIndex) override;

  [[nodiscard]] std::string className() const override { return "AskViewController"; }

 private:
  // The field at the path in the current sections; nothing for a path that names no row.
  [[nodiscard]] std::optional<form::Property> propertyAt(platform::IndexPath indexPath) const;
  void configureHeaderCell(platform::TableViewCell& cell) const;
  void configureCategoryCell(platform::TableViewCell& cell, platform::IndexPath indexPath);
  void configureUserCell(platform::TableViewCell& cell);
  void configurePropertyCell(platform::TableViewCell& cell, const form::Property& property,
                             platform::IndexPath indexPath);
  [[nodiscard]] platform::Rect dropDownFrame();
  // The "Error" alert of a failed form load; with a lone persona it offers the load again.
  void showFormLoadFailure(const std::shared_ptr<Persona>& userType, const std::string& message);

  platform::Subscription keyboardWillShowSubscription_;
  platform::Subscription keyboardWillHideSubscription_;
  // Counts persona choices: only the form load of the latest one may apply its answer.
  std::uint64_t personaChoice_ = 0;
  // A ticket is on its way (CAPTCHA or request): Submit sends nothing more until it has failed.
  bool isSendingTicket_ = false;
};

}  // namespace tarvik::views
