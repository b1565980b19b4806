#include "views/cells/SwitchTableViewCell.h"

#include "views/AppearanceStyling.h"

namespace tarvik::views {

std::shared_ptr<platform::View> SwitchTableViewCell::instantiateFromNib() {
  auto cell = std::make_shared<SwitchTableViewCell>(platform::Rect(0, 0, 320, 60));
  cell->questionTitleLabel = std::make_shared<platform::Label>();
  cell->answerSwitch = std::make_shared<platform::Switch>();
  cell->contentView()->addSubview(cell->questionTitleLabel);
  cell->contentView()->addSubview(cell->answerSwitch);
  return cell;
}

void SwitchTableViewCell::awakeFromNib() {
  TableViewCell::awakeFromNib();
  answerSwitch->addTarget(this, &SwitchTableViewCell::switchChanged, platform::ControlEvent::valueChanged);
}

void SwitchTableViewCell::setAppearance(std::shared_ptr<TarvikAppearance> appearance) {
  applyFont(*questionTitleLabel, appearanceOrDefault(std::move(appearance))->fontFamilyName, 12,
            FontType::Medium);
}

void SwitchTableViewCell::switchChanged() {
  auto keep = shared_from_this();
  if (auto owner = delegate.lock()) owner->didChangeAnswer(answerSwitch->isOn(), indexpath);
}

}  // namespace tarvik::views
