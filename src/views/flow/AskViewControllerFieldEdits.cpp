/*
 * Takes the text and switch changes reported by the form's cells and stores them in the view
 * model. didChangeText and didEndEditing go through storeProperty, which sends a first-input event
 * once. It then calls updateProperties, which checks the text with isValidAnswer and writes the
 * value and selection back. didStartEditing and didEndEditing set and clear isTableViewEditing,
 * which the drop-down and row taps read.
 */
#include "sdk/Constants.h"
#include "sdk/StringExtensions.h"
#include "sdk/ViewControllerExtensions.h"
#include "viewmodel/CharacterCount.h"
#include "views/flow/AskViewController.h"

namespace tarvik::views {
namespace {

// The rule of a field's kind for the text typed into it; kinds that take no text have none.
std::optional<bool> isValidAnswer(form::PropertyType kind, const std::optional<std::string>& text) {
  // Gives validity only for kinds that take typed text; dropdown, boolean and attachment kinds get
  // nullopt, so updateProperties leaves those fields untouched.
  switch (kind) {
    case form::PropertyType::Email:
      return text && isValidEmail(*text);
    case form::PropertyType::TextDescription:
      // Counts user-perceived characters after trimming, so "  hi " counts 2 and passes only when
      // minCharacterCount is at most 2.
      return text && static_cast<std::int64_t>(viewmodel::userPerceivedCharacterCount(
                         trimmingWhitespaceAndNewlines(*text))) >= viewmodel::AskViewModel::minCharacterCount;
    case form::PropertyType::Subject:
    case form::PropertyType::Others:
      // Blanks are no answer, as the field's own mark shows.
      return text && !trimmingWhitespaceAndNewlines(*text).empty();
    default:
      return std::nullopt;
  }
}

}  // namespace

void AskViewController::didStartEditing(const std::optional<platform::IndexPath>& indexPath) {
  auto keep = shared_from_this();
  dismissDropDownForm();
  isTableViewEditing = true;
  if (indexPath) {
    // Portrait puts the row at the bottom of the visible area, landscape at the top.
    searchFormTableView->scrollToRow(
        *indexPath, isPortrait(*this) ? platform::ScrollPosition::bottom : platform::ScrollPosition::top,
        true);
  }
}

void AskViewController::didChangeText(const std::optional<std::string>& text,
                                      const std::optional<platform::IndexPath>& indexPath) {
  auto keep = shared_from_this();
  storeProperty(text, indexPath);
  changeBtnState(true);
}

void AskViewController::didEndEditing(const std::optional<std::string>& text,
                                      const std::optional<platform::IndexPath>& indexPath) {
  if (!indexPath) return;
  auto keep = shared_from_this();
  isTableViewEditing = false;
  storeProperty(text, indexPath);
  searchFormTableView->reloadRows({*indexPath}, platform::RowAnimation::none);
  changeBtnState(true);
}

void AskViewController::storeProperty(const std::optional<std::string>& forText,
                                      const std::optional<platform::IndexPath>& withIndexPath) {
  // The first-input event is sent once per controller, whichever field is typed into first.
  if (!didStartTypingInput) {
    didStartTypingInput = true;
    if (analyticsManager) {
      analyticsManager->sendEvent(askViewModel->menuBarType() == MenuBarType::Ask
                                      ? Constants::eventQuestionFormFirstInput
                                      : Constants::eventTicketFormFirstInput);
    }
  }
  updateProperties(forText, withIndexPath);
}

void AskViewController::updateProperties(const std::optional<std::string>& text,
                                         const std::optional<platform::IndexPath>& indexPath) {
  if (!indexPath) return;
  auto property = propertyAt(*indexPath);
  if (!property || !property->propertyType) return;
  const auto valid = isValidAnswer(*property->propertyType, text);
  if (!valid) return;
  // Invalid text is still stored; only isSelected records whether it passes the rule.
  property->value = text;
  property->isSelected = *valid;
  askViewModel->update(*property);
}

void AskViewController::didChangeAnswer(bool isSelected,
                                        const std::optional<platform::IndexPath>& indexPath) {
  if (!indexPath) return;
  auto keep = shared_from_this();
  auto property = propertyAt(*indexPath);
  if (!property || property->propertyType != form::PropertyType::Boolean) return;
  // A boolean answer counts as given once it is toggled, whichever way.
  property->isSelected = true;
  property->booleanValue = isSelected;
  askViewModel->update(*property);
  searchFormTableView->reloadData();
  changeBtnState(true);
}

}  // namespace tarvik::views
