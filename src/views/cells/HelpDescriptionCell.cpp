/*
 * Builds the help row's two labels in code and fills them. awakeFromNib() writes fixed texts, and
 * setMenuType() rewrites both for the step. showInstruction() then reads the step that
 * setMenuType() stored and may replace only the sub-header with the host form's instruction.
 */
#include "views/cells/HelpDescriptionCell.h"

#include "sdk/Constants.h"
#include "views/AppearanceStyling.h"

namespace tarvik::views {

std::shared_ptr<platform::View> HelpDescriptionCell::instantiateFromNib() {
  auto cell = std::make_shared<HelpDescriptionCell>(platform::Rect(0, 0, 320, 110));
  cell->headerLabel = std::make_shared<platform::Label>(platform::Rect(15, 16, 290, 34));
  cell->subHeaderLabel = std::make_shared<platform::Label>(platform::Rect(15, 54, 290, 44));
  // Zero lines lets the sub-header wrap over as many lines as its text needs.
  cell->subHeaderLabel->numberOfLines = 0;
  cell->contentView()->addSubview(cell->headerLabel);
  cell->contentView()->addSubview(cell->subHeaderLabel);
  return cell;
}

void HelpDescriptionCell::awakeFromNib() {
  TableViewCell::awakeFromNib();
  headerLabel->setText(Constants::howCanWeHelp());
  subHeaderLabel->setText(Constants::askSubHeader());
}

void HelpDescriptionCell::setMenuType(MenuBarType menuType) {
  menuType_ = menuType;
  headerLabel->setText(headerText(menuType_));
  subHeaderLabel->setText(subHeaderText(menuType_));
}

void HelpDescriptionCell::setAppearance(std::shared_ptr<TarvikAppearance> appearance) {
  appearance_ = appearanceOrDefault(std::move(appearance));
  applyFont(*headerLabel, appearance_->fontFamilyName, 28, FontType::Light);
  applyFont(*subHeaderLabel, appearance_->fontFamilyName, 16, FontType::Regular);
}

void HelpDescriptionCell::showInstruction(const FormSettings& settings) {
  const PreForm* form = nullptr;
  // For any step other than Ask or Complete, form stays null and the sub-header is left as it is.
  if (menuType_ == MenuBarType::Ask) form = settings.preQuestionForm.get();
  if (menuType_ == MenuBarType::Complete) form = settings.preContactForm.get();
  // Each check guards the next dereference. A missing form, a hidden one, an absent instruction or
  // an empty one all keep the current sub-header.
  if (!form || !form->show || !form->instructionText || form->instructionText->empty()) return;
  subHeaderLabel->setText(*form->instructionText);
}

}  // namespace tarvik::views
