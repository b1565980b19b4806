/*
 * Builds the yes/no row in code: a bordered container holding a wrapping title and a switch.
 * awakeFromNib() attaches didChangeAnswer() to the switch's value-changed event. From then on,
 * each flip is reported to the owner with the row's stored path. The cell holds no answer state of
 * its own.
 */
#include "views/cells/SwitchTableViewCell.h"

#include "sdk/Constants.h"
#include "views/AppearanceStyling.h"

namespace tarvik::views {

std::shared_ptr<platform::View> SwitchTableViewCell::instantiateFromNib() {
  auto cell = std::make_shared<SwitchTableViewCell>(platform::Rect(0, 0, 320, 60));
  cell->containerView = std::make_shared<platform::View>(platform::Rect(15, 8, 290, 44));
  cell->questionTitleLabel = std::make_shared<platform::Label>(platform::Rect(10, 0, 210, 44));
  cell->questionTitleLabel->numberOfLines = 0;
  cell->questionTitleLabel->textColor = Constants::fontColor;
  cell->answerSwitch = std::make_shared<platform::Switch>(platform::Rect(229, 7, 51, 31));
  cell->contentView()->addSubview(cell->containerView);
  cell->containerView->addSubview(cell->questionTitleLabel);
  cell->containerView->addSubview(cell->answerSwitch);
  return cell;
}

void SwitchTableViewCell::awakeFromNib() {
  TableViewCell::awakeFromNib();
  containerView->layer.borderColor = Constants::borderColor;
  containerView->layer.borderWidth = 1;
  // The target is the raw cell pointer, so the switch must not outlive the cell; both are owned by
  // the same view tree.
  answerSwitch->addTarget(this, &SwitchTableViewCell::didChangeAnswer, platform::ControlEvent::valueChanged);
}

void SwitchTableViewCell::setAppearance(std::shared_ptr<TarvikAppearance> appearance) {
  appearance_ = appearanceOrDefault(std::move(appearance));
  applyFont(*questionTitleLabel, appearance_->fontFamilyName, 12, FontType::Medium);
}

void SwitchTableViewCell::didChangeAnswer() {
  auto keep = shared_from_this();
  // keep holds the cell alive through the report. The switch's current state is read at report
  // time, and no report is sent once the owner is gone.
  if (auto owner = delegate.lock()) owner->didChangeAnswer(answerSwitch->isOn(), indexpath);
}

}  // namespace tarvik::views
