/*
 * Builds the sections the ask screen shows, in order: a header, then a persona picker when several
 * personas share the Ask step. After that comes either the question field alone or the form picker
 * and the chosen form's fields. Building also has effects: it reloads forms, may select a form by
 * itself, stores the typed question into the description field, and fills unanswered fields from
 * the host's initial context. Each selected dropdown field with a chosen option gets the fields
 * that option reveals, recursively, in its own section.
 */
#include <algorithm>

#include "viewmodel/AskViewModel.h"
#include "viewmodel/FieldMatching.h"
#include "viewmodel/RevealedFields.h"

namespace tarvik::viewmodel {

namespace {

using form::Property;
using form::PropertyType;

// Returns null when no field has that kind.
const Property* firstOfKind(const std::vector<Property>& fields, PropertyType kind) {
  const auto found =
      std::find_if(fields.begin(), fields.end(), [&](const auto& field) { return isKind(field, kind); });
  return found == fields.end() ? nullptr : &*found;
}

bool contains(const std::vector<std::string>& list, const std::string& text) {
  return std::find(list.begin(), list.end(), text) != list.end();
}

FormTableViewSection fieldSection(std::vector<Property> properties) {
  return {FormTableViewSectionType::Property, std::move(properties)};
}

}  // namespace

std::vector<FormTableViewSection> AskViewModel::getFormTableViewDataSource() {
  // The header section always comes first.
  std::vector<FormTableViewSection> sections{{FormTableViewSectionType::Header, {}}};
  if (userTypes.size() > 1 && menuBarType_ == MenuBarType::Ask)
    sections.push_back({FormTableViewSectionType::UserType, {}});
  // Reloads the working copy, so each build starts from what the persona holds.
  updateForms();
  // Without a persona, only the header and the picker are shown.
  if (!selectedUserIndex()) return sections;

  // The question form: the description field of the chosen form, or of the first one until a form is chosen.
  if (menuBarType_ == MenuBarType::Ask && !commonOptions->showPreQuestionForm()) {
    auto form = selectedForm();
    // Falls back to the first form for display without selecting it.
    if (!form && !forms.empty()) form = forms.front();
    if (form) {
      if (const auto* description = firstOfKind(form->requiredProperties, PropertyType::TextDescription)) {
        sections.push_back(fieldSection({*description}));
      }
    }
    return sections;
  }

  chooseFormByItself();
  // For example, three forms with no custom or default form chosen add the form picker, while a
  // single form is selected outright.
  if (forms.size() > 1 && !isShowingDefaultForm_) {
    sections.push_back({FormTableViewSectionType::Category, {}});
  } else if (forms.size() == 1) {
    selectForm(0);
  }
  const auto formIndex = selectedFormIndex();
  if (!formIndex) return sections;

  // The rows show the fields as they stand now; what is stored below shows from the next build on.
  const auto form = forms[*formIndex];
  // The question is stored before the initial context is applied.
  const auto& fields = form.requiredProperties;
  storeQuestionText(fields);
  // Read again, so that the question just stored counts as the user's answer.
  if (const auto index = selectedFormIndex()) setInitialContextValue(forms[*index].requiredProperties);

  for (const auto& field : getOnlyWhiteListedProperties(fields)) {
    // Fields without a name, and hidden fields, get no section.
    if (!field.name || isHidden(field)) continue;
    std::vector<Property> rows{field};
    // A selected dropdown brings its chosen option's revealed fields into its section, beneath it.
    if (isKind(field, PropertyType::Dropdown) && field.isSelected) {
      if (const auto* option = chosenOption(field)) {
        auto revealed = getAllProperties(option->targetProperties);
        rows.insert(rows.end(), revealed.begin(), revealed.end());
      }
    }
    sections.push_back(fieldSection(std::move(rows)));
  }

  // The ticket extras come only on Complete, and not while the pre-contact form is shown.
  if (menuBarType_ == MenuBarType::Complete && !isContinueEnabled) appendTicketExtras(sections, form, fields);
  return sections;
}

std::vector<Property> AskViewModel::getOnlyWhiteListedProperties(
    const std::vector<Property>& properties) const {
  // The Ask step uses the pre-question white list; every other step uses the pre-contact one.
  const auto whiteList = menuBarType_ == MenuBarType::Ask ? commonOptions->preQuestionFieldIdWhitelist()
                                                          : commonOptions->preContactFieldIdWhitelist();
  // An empty white list lets every field through.
  if (whiteList.empty()) return properties;
  std::vector<Property> listed;
  std::copy_if(properties.begin(), properties.end(), std::back_inserter(listed),
               [&](const auto& field) { return contains(whiteList, field.name.value_or("")); });
  return listed;
}

// A custom form wins; else, when the user does not choose, the default form. Decided afresh on every build,
// so that a persona without such a form gets the form picker back.
void AskViewModel::chooseFormByItself() {
  // Reset first, so a build that finds no such form shows the picker again.
  isShowingDefaultForm_ = false;
  const auto firstWhere = [&](auto predicate) -> std::optional<std::size_t> {
    const auto found = std::find_if(forms.begin(), forms.end(), predicate);
    if (found == forms.end()) return std::nullopt;
    return static_cast<std::size_t>(found - forms.begin());
  };
  auto index =
      firstWhere([&](const auto& form) { return sameKey(form.id, commonOptions->customTicketFormId); });
  // The default form is used only when the host does not let the user pick.
  if (!index && !commonOptions->userSelectsForm)
    index = firstWhere([](const auto& form) { return form.isDefault; });
  if (!index) return;
  selectForm(index);
  // The build calls this only with a persona selected, so selectForm has taken effect.
  isShowingDefaultForm_ = true;
}

// The description field is answered only by a question long enough to be sent.
void AskViewModel::storeQuestionText(const std::vector<Property>& fields) {
  const auto* description = firstOfKind(fields, PropertyType::TextDescription);
  if (!description) return;
  auto field = *description;
  field.value = textDescription;
  // For example, a trimmed question of 9 characters is stored but left unselected, so the
  // description stays unanswered.
  field.isSelected = isLongEnoughQuestion(textDescription);
  // update stores it as the selected form's required field and sets textDescription again to the
  // same value.
  update(field);
}

bool AskViewModel::isHidden(const Property& field) const {
  // A field is hidden only when it is listed in hidePropertyList and the initial context has a
  // value for it.
  return field.name && contains(commonOptions->hidePropertyList, *field.name) &&
         commonOptions->initialContext.contains(*field.name);
}

std::vector<Property> AskViewModel::getAllProperties(const form::SharedPropertyList& targetProperties) {
  // The filled values go into the stored form, while the rows below come from the list passed in.
  setInitialContextValue(targetProperties);
  std::vector<Property> rows;
  for (const auto& field : targetProperties) {
    if (!field.name || isHidden(field)) continue;
    rows.push_back(field);
    if (!isKind(field, PropertyType::Dropdown) || !field.isSelected) continue;
    if (const auto* option = chosenOption(field)) {
      // Recursing into each chosen option makes revealed fields at any depth follow their
      // dropdown.
      auto revealed = getAllProperties(option->targetProperties);
      rows.insert(rows.end(), revealed.begin(), revealed.end());
    }
  }
  return rows;
}

void AskViewModel::appendTicketExtras(std::vector<FormTableViewSection>& sections, const form::Form& form,
                                      const std::vector<Property>& fields) const {
  // The e-mail field comes back when the pre-contact white list left it out and the host knows the address.
  const bool emailShown = std::any_of(sections.begin(), sections.end(), [](const auto& section) {
    return !section.properties.empty() && isKind(section.properties.front(), PropertyType::Email);
  });
  const auto* email = firstOfKind(fields, PropertyType::Email);
  const auto& context = commonOptions->initialContext;
  if (!emailShown && email && context.contains("email") && context["email"].is_string() &&
      !commonOptions->preContactFieldIdWhitelist().empty() &&
      !contains(commonOptions->hidePropertyList, "email")) {
    sections.push_back(fieldSection({*email}));
  }
  // The attachment row comes only when the host allows attachments.
  if (!commonOptions->allowAttachments) return;
  // The attachment row is made afresh, carries the attachments held, and is flagged as answered,
  // so validate never stops on it.
  auto field = Property::fromPropertyJson(nlohmann::json::object(), "Attachment", form.id);
  field.propertyType = PropertyType::Attachment;
  field.isSelected = true;
  field.attachments = attachments;
  sections.push_back(fieldSection({std::move(field)}));
}

}  // namespace tarvik::viewmodel
