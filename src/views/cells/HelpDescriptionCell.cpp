#include "views/cells/HelpDescriptionCell.h"

#include "views/AppearanceStyling.h"

namespace tarvik::views {

std::shared_ptr<platform::View> HelpDescriptionCell::instantiateFromNib() {
  auto cell = std::make_shared<HelpDescriptionCell>(platform::Rect(0, 0, 320, 80));
  cell->headerLabel = std::make_shared<platform::Label>();
  cell->subHeaderLabel = std::make_shared<platform::Label>();
  cell->contentView()->addSubview(cell->headerLabel);
  cell->contentView()->addSubview(cell->subHeaderLabel);
  return cell;
}

void HelpDescriptionCell::setMenuType(MenuBarType menuType) {
  headerLabel->setText(headerText(menuType));
  subHeaderLabel->setText(subHeaderText(menuType));
}

void HelpDescriptionCell::setAppearance(std::shared_ptr<TarvikAppearance> appearance) {
  const auto shown = appearanceOrDefault(std::move(appearance));
  applyFont(*headerLabel, shown->fontFamilyName, 16, FontType::Bold);
  applyFont(*subHeaderLabel, shown->fontFamilyName, 13, FontType::Regular);
}

}  // namespace tarvik::views
