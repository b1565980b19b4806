/*
 * Feeds the ask form's table from searchFormTableSections, rebuilding the section list on each
 * call and range-checking every index, so an out-of-range path yields no row, cell or property.
 * Header, category and user-type sections show one row each; property sections show one row per
 * field, with the cell class picked from the field's kind. The configure methods fill reused cells
 * from the view model and make this controller their delegate. Cells with held text push it
 * through updateProperties. heightForRowAt sizes only the user-type grid, and didSelectRowAt opens
 * the category list or focuses a field.
 */
#include "sdk/Constants.h"
#include "sdk/ObjectExtensions.h"
#include "views/cells/AttachmentCell.h"
#include "views/cells/HelpDescriptionCell.h"
#include "views/cells/QuestionTextViewCell.h"
#include "views/cells/SwitchTableViewCell.h"
#include "views/cells/TextFieldCell.h"
#include "views/cells/UserCell.h"
#include "views/dropdown/DropDownCell.h"
#include "views/flow/AskViewController.h"

namespace tarvik::views {
namespace {

using viewmodel::FormTableViewSectionType;

// Appended to the title of the first field in a section, the only field shown as mandatory.
const std::string kMandatoryMark = " *";
// The row of a field that has no kind: shown empty, so the form still shows.
const std::string kPlainCell = "TableViewCell";

// Each kind in the switch has its own cell; no kind, or one outside the switch, falls back to the
// plain cell.
std::string cellNameFor(const std::optional<form::PropertyType>& kind) {
  if (!kind) return kPlainCell;
  switch (*kind) {
    case form::PropertyType::Email:
    case form::PropertyType::Subject:
    case form::PropertyType::Others:
      return tarvik::className<TextFieldCell>();
    case form::PropertyType::Dropdown:
      return tarvik::className<DropDownCell>();
    case form::PropertyType::TextDescription:
      return tarvik::className<QuestionTextViewCell>();
    case form::PropertyType::Boolean:
      return tarvik::className<SwitchTableViewCell>();
    case form::PropertyType::Attachment:
      return tarvik::className<AttachmentCell>();
  }
  return kPlainCell;
}

}  // namespace

// Returns a copy of the field, so changes made to it reach the model only through
// askViewModel->update.
std::optional<form::Property> AskViewController::propertyAt(platform::IndexPath indexPath) const {
  const auto sections = searchFormTableSections();
  if (indexPath.section < 0 || static_cast<std::size_t>(indexPath.section) >= sections.size())
    return std::nullopt;
  const auto& fields = sections[static_cast<std::size_t>(indexPath.section)].properties;
  if (indexPath.row < 0 || static_cast<std::size_t>(indexPath.row) >= fields.size()) return std::nullopt;
  return fields[static_cast<std::size_t>(indexPath.row)];
}

int AskViewController::numberOfSectionsInTableView(platform::TableView& /*tableView*/) {
  return static_cast<int>(searchFormTableSections().size());
}

int AskViewController::numberOfRowsInSection(platform::TableView& /*tableView*/, int section) {
  const auto sections = searchFormTableSections();
  if (section < 0 || static_cast<std::size_t>(section) >= sections.size()) return 0;
  const auto& shown = sections[static_cast<std::size_t>(section)];
  // Non-property sections have exactly one row, even when their property list is empty.
  if (shown.sectionType != FormTableViewSectionType::Property) return 1;
  return static_cast<int>(shown.properties.size());
}

std::shared_ptr<platform::TableViewCell> AskViewController::cellForRowAt(platform::TableView& tableView,
                                                                         platform::IndexPath indexPath) {
  auto keep = shared_from_this();
  const auto sections = searchFormTableSections();
  // An unknown section gives a null cell.
  if (indexPath.section < 0 || static_cast<std::size_t>(indexPath.section) >= sections.size()) return nullptr;
  const auto& section = sections[static_cast<std::size_t>(indexPath.section)];
  std::shared_ptr<platform::TableViewCell> cell;
  switch (section.sectionType) {
    case FormTableViewSectionType::Header:
      cell = tableView.dequeueReusableCell(tarvik::className<HelpDescriptionCell>(), indexPath);
      configureHeaderCell(*cell);
      break;
    case FormTableViewSectionType::Category:
      cell = tableView.dequeueReusableCell(tarvik::className<DropDownCell>(), indexPath);
      configureCategoryCell(*cell, indexPath);
      break;
    case FormTableViewSectionType::UserType:
      cell = tableView.dequeueReusableCell(tarvik::className<UserCell>(), indexPath);
      configureUserCell(*cell);
      break;
    case FormTableViewSectionType::Property: {
      if (indexPath.row < 0 || static_cast<std::size_t>(indexPath.row) >= section.properties.size())
        return nullptr;
      const auto& property = section.properties[static_cast<std::size_t>(indexPath.row)];
      // The plain cell is registered before each dequeue of it, so the dequeue has a class to
      // build.
      if (cellNameFor(property.propertyType) == kPlainCell) {
        tableView.registerClass(kPlainCell, [] { return std::make_shared<platform::TableViewCell>(); });
      }
      cell = tableView.dequeueReusableCell(cellNameFor(property.propertyType), indexPath);
      configurePropertyCell(*cell, property, indexPath);
      break;
    }
  }
  // Cells never highlight on tap; didSelectRowAt handles the tap itself.
  if (cell) cell->selectionStyle = platform::CellSelectionStyle::none;
  return cell;
}

void AskViewController::configureHeaderCell(platform::TableViewCell& cell) const {
  // dynamic_cast to a reference throws if the dequeued cell is of another class.
  auto& header = dynamic_cast<HelpDescriptionCell&>(cell);
  header.setMenuType(askViewModel->menuBarType());
  header.setAppearance(appearance);
  header.showInstruction(*askViewModel->commonOptions);
}

void AskViewController::configureCategoryCell(platform::TableViewCell& cell, platform::IndexPath indexPath) {
  auto& row = dynamic_cast<DropDownCell&>(cell);
  const auto persona = askViewModel->selectedUser();
  row.titleLabel->setText(persona ? persona->instructions : std::nullopt);
  const auto form = askViewModel->selectedForm();
  row.selectedTitleLabel->setText(
      askViewModel->isFormSelected() && form ? form->title : std::optional(Constants::doubleHyphen));
  // Only a field's row shows a description.
  row.descriptionLabel->setText(std::nullopt);
  row.isMandatoryField = false;
  row.setAppearance(appearance);
  row.indexPath = indexPath;
  row.delegate = std::static_pointer_cast<AskViewController>(shared_from_this());
  row.validate();
}

void AskViewController::configureUserCell(platform::TableViewCell& cell) {
  auto& row = dynamic_cast<UserCell&>(cell);
  row.delegate = std::static_pointer_cast<AskViewController>(shared_from_this());
  row.setAppearance(appearance);
  row.setUserTypes(askViewModel->userTypes);
}

void AskViewController::configurePropertyCell(platform::TableViewCell& cell, const form::Property& property,
                                              platform::IndexPath indexPath) {
  // Only the first row of a section is treated as mandatory, whatever the field itself holds.
  const bool mandatory = indexPath.row == 0;
  auto self = std::static_pointer_cast<AskViewController>(shared_from_this());
  const auto heldText = askViewModel->getInputText(property);
  // The cell's class, chosen by cellNameFor, decides which branch configures it; the plain cell
  // matches none and stays empty.
  if (auto* row = dynamic_cast<TextFieldCell*>(&cell)) {
    row->indexPath = indexPath;
    // A mandatory field prefers text the model holds from earlier input over the field's stored
    // value; other fields show only their value.
    row->inputText = mandatory ? (heldText ? heldText : property.value) : property.value;
    row->isMandatoryField = mandatory;
    row->initialSetup();
    row->setType(property.propertyType);
    row->delegate = self;
    row->setAppearance(appearance);
    // A reused row never keeps another field's title.
    row->titleLabel->setText(
        property.title ? std::optional(*property.title + (mandatory ? kMandatoryMark : "")) : std::nullopt);
    // Held text is re-validated into the model each time the row is configured, so the button
    // state follows it.
    if (heldText) {
      updateProperties(heldText, indexPath);
      changeBtnState(true);
    }
  } else if (auto* row = dynamic_cast<DropDownCell*>(&cell)) {
    row->descriptionLabel->setText(property.description);
    // Reset to the placeholder first, so a reused row shows a choice only when the field is
    // selected and one of its items is marked.
    row->selectedTitleLabel->setText(std::string("--"));
    row->setAppearance(appearance);
    row->delegate = self;
    row->indexPath = indexPath;
    // A reused row never stays mandatory for a revealed field.
    row->isMandatoryField = mandatory;
    const auto chosen = std::find_if(property.dropDownItems.begin(), property.dropDownItems.end(),
                                     [](const auto& item) { return item.isSelected; });
    // The first marked item wins; marked items on an unselected field are not shown.
    if (chosen != property.dropDownItems.end() && property.isSelected) {
      row->selectedTitleLabel->setText(chosen->title);
    }
    row->titleLabel->setText(
        property.title ? std::optional(*property.title + (mandatory ? kMandatoryMark : "")) : std::nullopt);
  } else if (auto* row = dynamic_cast<QuestionTextViewCell*>(&cell)) {
    row->delegate = self;
    // The mandatory box shows the generic placeholder, while others use the field's title as their
    // placeholder.
    if (mandatory) {
      row->inputText = heldText ? heldText : property.value;
      row->isMandatoryField = true;
      // A reused box never keeps the title a revealed field gave its placeholder.
      row->textViewPlaceholderLabel->setText(Constants::textViewPlaceHolderText());
    } else {
      row->inputText = property.value;
      row->isMandatoryField = false;
      row->textViewPlaceholderLabel->setText(property.title);
    }
    if (heldText) {
      updateProperties(heldText, indexPath);
      changeBtnState(true);
    }
    row->initialSetup();
    row->setIndexPath(indexPath);
    row->setAppearance(appearance);
  } else if (auto* row = dynamic_cast<SwitchTableViewCell*>(&cell)) {
    row->delegate = self;
    row->indexpath = indexPath;
    row->questionTitleLabel->setText(property.title);
    // The switch is set with animation off, from the field's stored boolean.
    row->answerSwitch->setOn(property.booleanValue, false);
    row->setAppearance(appearance);
  } else if (auto* row = dynamic_cast<AttachmentCell*>(&cell)) {
    row->titleLabel->setText(Constants::attachments());
    row->delegate = self;
    // The attachment row shows the model's attachments and size warning, not anything from the
    // property.
    row->setAttachments(askViewModel->attachments);
    row->setShowSizeLimitWarning(askViewModel->showAttachmentSizeWarning);
    row->setAppearance(appearance);
  }
}

std::optional<double> AskViewController::heightForRowAt(platform::TableView& /*tableView*/,
                                                        platform::IndexPath indexPath) {
  const auto sections = searchFormTableSections();
  if (indexPath.section < 0 || static_cast<std::size_t>(indexPath.section) >= sections.size())
    return std::nullopt;
  if (sections[static_cast<std::size_t>(indexPath.section)].sectionType !=
      FormTableViewSectionType::UserType) {
    // Every other row sizes itself.
    return platform::TableView::automaticDimension;
  }
  const auto count = static_cast<std::int64_t>(askViewModel->userTypes.size());
  // Persona buttons sit two per line, so 5 personas make 3 lines, giving 16 + 47 × 3 = 157 points.
  const auto lines = count / 2 + count % 2;
  return 16.0 + 47.0 * static_cast<double>(lines);
}

void AskViewController::didSelectRowAt(platform::TableView& tableView, platform::IndexPath indexPath) {
  auto keep = shared_from_this();
  // Any tap while a list is open only closes that list.
  if (dropDownView) {
    dismissDropDownForm();
    return;
  }
  const auto sections = searchFormTableSections();
  if (indexPath.section < 0 || static_cast<std::size_t>(indexPath.section) >= sections.size()) return;
  switch (sections[static_cast<std::size_t>(indexPath.section)].sectionType) {
    case FormTableViewSectionType::Category:
      // As in showDropDown, a tap during editing only ends the editing.
      if (isTableViewEditing) {
        tableView.endEditing(true);
        return;
      }
      if (askViewModel->forms.size() > 1) {
        populateDropDownForm(askViewModel->forms, std::nullopt, indexPath, DropDownType::Category);
        tableView.endEditing(true);
      }
      return;
    case FormTableViewSectionType::Header:
    case FormTableViewSectionType::UserType:
      tableView.endEditing(true);
      return;
    case FormTableViewSectionType::Property:
      break;
  }
  const auto property = propertyAt(indexPath);
  if (!property || !property->propertyType) return;
  switch (*property->propertyType) {
    // Email and subject rows take focus on tap; Others fields, like dropdown and boolean rows,
    // only close the keyboard.
    case form::PropertyType::Email:
    case form::PropertyType::Subject:
      // If the row's cell is not of the expected class, nothing is focused.
      if (auto row = std::dynamic_pointer_cast<TextFieldCell>(tableView.cellForRow(indexPath))) {
        row->inputField->becomeFirstResponder();
      }
      return;
    case form::PropertyType::TextDescription:
      if (auto row = std::dynamic_pointer_cast<QuestionTextViewCell>(tableView.cellForRow(indexPath))) {
        row->questionTextView->becomeFirstResponder();
      }
      return;
    default:
      tableView.endEditing(true);
      return;
  }
}

}  // namespace tarvik::views
