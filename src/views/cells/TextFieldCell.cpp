#include "views/cells/TextFieldCell.h"

#include "views/AppearanceStyling.h"

namespace tarvik::views {

std::shared_ptr<platform::View> TextFieldCell::instantiateFromNib() {
  auto cell = std::make_shared<TextFieldCell>(platform::Rect(0, 0, 320, 80));
  cell->titleLabel = std::make_shared<platform::Label>();
  cell->inputField = std::make_shared<platform::TextField>();
  cell->contentView()->addSubview(cell->titleLabel);
  cell->contentView()->addSubview(cell->inputField);
  return cell;
}

void TextFieldCell::awakeFromNib() {
  TableViewCell::awakeFromNib();
  inputField->delegate = std::static_pointer_cast<TextFieldCell>(shared_from_this());
  inputField->addTarget(this, &TextFieldCell::textChanged, platform::ControlEvent::editingChanged);
}

void TextFieldCell::initialSetup() {
  inputField->setText(inputText);
}

void TextFieldCell::setType(std::optional<form::PropertyType> type) {
  if (type == form::PropertyType::Email) {
    inputField->keyboardType = platform::KeyboardType::emailAddress;
    inputField->autocorrectionType = platform::AutocorrectionType::no;
  }
}

void TextFieldCell::setAppearance(std::shared_ptr<TarvikAppearance> appearance) {
  applyFont(*titleLabel, appearanceOrDefault(std::move(appearance))->fontFamilyName, 12, FontType::Medium);
}

void TextFieldCell::textFieldDidBeginEditing(platform::TextField& /*field*/) {
  if (auto owner = delegate.lock()) owner->didStartEditing(indexPath);
}

void TextFieldCell::textChanged() {
  if (auto owner = delegate.lock()) owner->didChangeText(inputField->text(), indexPath);
}

void TextFieldCell::textFieldDidEndEditing(platform::TextField& field) {
  if (auto owner = delegate.lock()) owner->didEndEditing(field.text(), indexPath);
}

}  // namespace tarvik::views
