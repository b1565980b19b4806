#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "network/NetworkManagerErrorType.h"
#include "tarvik/Context.h"
#include "tarvik/Enums.h"
#include "tarvik/FormSettings.h"
#include "tarvik/Persona.h"
#include "tarvik/form/Attachment.h"
#include "tarvik/form/DropdownItem.h"
#include "tarvik/form/Form.h"
#include "tarvik/form/Property.h"
#include "viewmodel/FormTableViewSection.h"

namespace tarvik::viewmodel {

// The state and rules of the forms the ask screen shows (the question or pre-question form of the Ask step,
// the pre-contact and ticket forms of the Complete step), without any screen. One per showing of a step.
//
// Personas and form settings are the host's shared objects: the persona choice, the forms with their
// answers and the loaded instructions are written into them, so they carry over to later steps. Forms,
// fields and options are values: every change is made on a copy of the selected form, stored back into
// `forms` and then, whole, into the selected persona.
class AskViewModel {
 public:
  // Called exactly once: at once for a persona not offered (no error, nothing requested), else on the main
  // queue when the service has answered. No error means the persona's forms were stored.
  using FetchFormsCompletion = std::function<void(std::optional<network::NetworkManagerErrorType>)>;

  static constexpr std::int64_t minCharacterCount = 10;
  // Megabytes of 1,048,576 bytes; the attachments held always total less.
  static constexpr double maxAttachmentSizeLimit = 10.0;

  explicit AskViewModel(std::vector<std::shared_ptr<Persona>> userTypes = {},
                        MenuBarType menuBarType = MenuBarType::Ask,
                        std::shared_ptr<FormSettings> commonOptions = std::make_shared<FormSettings>());

  // Working copy of the selected persona's forms.
  std::vector<form::Form> forms;
  std::vector<std::shared_ptr<Persona>> userTypes;
  std::shared_ptr<FormSettings> commonOptions;
  EnvironmentMode envMode = EnvironmentMode::Production;
  // Mirrors of the e-mail, subject and description fields (the description holds the question).
  std::optional<std::string> emailText;
  std::optional<std::string> subjectText;
  std::optional<std::string> textDescription;
  std::vector<form::Attachment> attachments;
  // The last file offered was refused for the size limit; cleared by the next file taken or removed.
  bool showAttachmentSizeWarning = false;
  bool didSolveAnswer = false;
  // True while the Complete step shows the pre-contact form in place of the ticket form.
  bool isContinueEnabled = false;

  [[nodiscard]] MenuBarType menuBarType() const { return menuBarType_; }
  // Whether the latest table build chose a custom or default form by itself (and so shows no form picker).
  [[nodiscard]] bool isShowingDefaultForm() const { return isShowingDefaultForm_; }

  // --- Selection ---
  [[nodiscard]] bool isFormSelected() const;
  [[nodiscard]] std::optional<form::Form> selectedForm() const;
  [[nodiscard]] std::shared_ptr<Persona> selectedUser() const;
  // Position of the first flagged form in `forms`.
  [[nodiscard]] std::optional<std::size_t> selectedFormIndex() const;
  [[nodiscard]] std::optional<std::size_t> selectedUserIndex() const;
  // The first persona with the same API key and connector id.
  [[nodiscard]] std::optional<std::size_t> getIndexOf(const Persona& userType) const;
  // `forms` becomes the selected persona's forms (empty with none selected).
  void updateForms();
  // Selects the first form equal to the given one (its selection flag aside), or none; ignored while no
  // persona is selected.
  void didSelectForm(const std::optional<form::Form>& selectedForm);
  void didSelectUserType(const Persona& userType);

  // --- The ask table ---
  // Built afresh on every call; may choose a form, store the question and apply the initial context.
  [[nodiscard]] std::vector<FormTableViewSection> getFormTableViewDataSource();
  [[nodiscard]] std::vector<form::Property> getOnlyWhiteListedProperties(
      const std::vector<form::Property>& properties) const;

  // --- Answers ---
  // Records the option as the one choice of the dropdown field named `propertyName`: a required field of the
  // selected form, or a field revealed at any depth by the chosen option of an answered dropdown field.
  void didSelectDropDownItem(const form::DropdownItem& dropDownItem,
                             const std::optional<std::string>& propertyName);
  // Stores the field whole in place of the selected form's field of the same name (or of every revealed copy
  // of it), and keeps the text mirrors in step.
  void update(const form::Property& property);
  // The mirror for the field's kind: e-mail, subject or description; nothing for other kinds.
  [[nodiscard]] std::optional<std::string> getInputText(const form::Property& property) const;
  [[nodiscard]] Context currentContext() const;
  [[nodiscard]] bool validate();

  // --- Attachments and loading ---
  void add(const form::Attachment& newAttachment);
  // Whether a file of that many bytes would be taken beside the attachments held.
  [[nodiscard]] bool fitsSizeLimit(std::int64_t totalBytesCount) const;
  // A position outside the list does nothing.
  void removeAttachment(std::ptrdiff_t atIndex);
  // Loads the persona's ticket forms and instructions into that persona (found in `userTypes`).
  void fetchForms(const Persona& forUsertype, const std::optional<std::string>& sessionId,
                  FetchFormsCompletion completion);

 private:
  void selectForm(std::optional<std::size_t> index);
  void storeForm(std::size_t formIndex, form::Form form);
  void storeFormsInSelectedUser();
  void chooseFormByItself();
  void storeQuestionText(const std::vector<form::Property>& fields);
  void appendTicketExtras(std::vector<FormTableViewSection>& sections, const form::Form& form,
                          const std::vector<form::Property>& fields) const;
  [[nodiscard]] bool isHidden(const form::Property& field) const;
  [[nodiscard]] static bool isLongEnoughQuestion(const std::optional<std::string>& text);
  // Takes its own copy: what it stores replaces the records the caller may hold.
  void setInitialContextValue(form::SharedPropertyList properties);
  [[nodiscard]] std::vector<form::Property> getAllProperties(
      const form::SharedPropertyList& targetProperties);

  MenuBarType menuBarType_;
  bool isShowingDefaultForm_ = false;
};

}  // namespace tarvik::viewmodel
