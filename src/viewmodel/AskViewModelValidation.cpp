#include "sdk/StringExtensions.h"
#include "viewmodel/AskViewModel.h"
#include "viewmodel/CharacterCount.h"

namespace tarvik::viewmodel {

bool AskViewModel::validate() {
  if (menuBarType_ == MenuBarType::Ask && !commonOptions->showPreQuestionForm()) {
    // A question goes nowhere without a persona to search it for.
    return selectedUser() && isLongEnoughQuestion(textDescription);
  }
  if (!selectedUser() || !selectedForm()) return false;
  for (const auto& section : getFormTableViewDataSource()) {
    // Only the field the form requires counts; the fields its dropdown choice reveals do not.
    if (!section.properties.empty() && !section.properties.front().isSelected) return false;
  }
  return true;
}

bool AskViewModel::isLongEnoughQuestion(const std::optional<std::string>& text) {
  return text && userPerceivedCharacterCount(trimmingWhitespaceAndNewlines(*text)) >=
                     static_cast<std::size_t>(minCharacterCount);
}

}  // namespace tarvik::viewmodel
