/*
 * Runs the one-line field row. Its timer and copy work as in the question row, but the callbacks
 * split the work differently. The should-change callback resets the look and restarts a 0.7-second
 * one-shot timer before the edit lands. The editing-changed action then copies the field's text
 * and reports it untrimmed, and the timer's firing validates. setType() picks the keyboard and
 * validates, and prepareForReuse() undoes an e-mail keyboard.
 */
#include "views/cells/TextFieldCell.h"

#include "sdk/Constants.h"
#include "sdk/StringExtensions.h"
#include "views/AppearanceStyling.h"
#include "views/cells/ValidationLook.h"

namespace tarvik::views {

TextFieldCell::~TextFieldCell() {
  if (timer_) timer_->invalidate();
}

std::shared_ptr<platform::View> TextFieldCell::instantiateFromNib() {
  auto cell = std::make_shared<TextFieldCell>(platform::Rect(0, 0, 320, 80));
  cell->titleLabel = std::make_shared<platform::Label>(platform::Rect(15, 8, 290, 16));
  cell->titleLabel->textColor = Constants::fontColor;
  cell->containerView = std::make_shared<platform::View>(platform::Rect(15, 28, 290, 42));
  cell->inputField = std::make_shared<platform::TextField>(platform::Rect(10, 0, 240, 42));
  cell->tickImageView = std::make_shared<platform::ImageView>(platform::Rect(260, 11, 20, 20));
  const auto& content = cell->contentView();
  content->addSubview(cell->titleLabel);
  content->addSubview(cell->containerView);
  cell->containerView->addSubview(cell->inputField);
  cell->containerView->addSubview(cell->tickImageView);
  return cell;
}

void TextFieldCell::awakeFromNib() {
  TableViewCell::awakeFromNib();
  containerView->layer.borderWidth = 1;
  inputField->delegate = std::static_pointer_cast<TextFieldCell>(shared_from_this());
  // The mark starts hidden with the cross image until a validation shows it.
  tickImageView->image = getImage(Constants::crossIconName);
  tickImageView->hidden = true;
  // The editing-changed action runs after the field's text has changed, so this is where the copy
  // is taken, not in the should-change callback.
  inputField->addTarget(this, &TextFieldCell::textFieldDidChange, platform::ControlEvent::editingChanged);
}

void TextFieldCell::prepareForReuse() {
  TableViewCell::prepareForReuse();
  // Only the keyboard and correction are reset. setType() sets them again for an e-mail row, so
  // any other type keeps the standard ones only because of this reset.
  inputField->keyboardType = platform::KeyboardType::standard;
  inputField->autocorrectionType = platform::AutocorrectionType::standard;
}

void TextFieldCell::setType(std::optional<form::PropertyType> type) {
  type_ = type;
  // Only Email touches the keyboard; every type goes on to validate.
  if (type_ == form::PropertyType::Email) {
    inputField->keyboardType = platform::KeyboardType::emailAddress;
    inputField->autocorrectionType = platform::AutocorrectionType::no;
  }
  validateText();
}

void TextFieldCell::setAppearance(std::shared_ptr<TarvikAppearance> appearance) {
  appearance_ = appearanceOrDefault(std::move(appearance));
  applyFont(*titleLabel, appearance_->fontFamilyName, 12, FontType::Medium);
  applyInputFont(*inputField, appearance_->fontFamilyName, 16, FontType::Regular);
}

void TextFieldCell::initialSetup() {
  // Writing back the text the field already holds keeps the person's caret and composition.
  inputField->setText(inputText);
  tickImageView->hidden = true;
  isValid_ = false;
  containerView->layer.borderColor = Constants::borderColor;
}

void TextFieldCell::validateText() {
  if (!inputText || !isMandatoryField) {
    initialSetup();
    return;
  }
  // A row with no type keeps its current look, mark and border included.
  if (!type_) return;
  // Email goes by isValidEmail(); any other type needs one non-blank character, so "   " fails and
  // " a " passes.
  if (*type_ == form::PropertyType::Email) {
    isValid_ = isValidEmail(*inputText);
  } else {
    isValid_ = !trimmingBlanks(*inputText).empty();
  }
  containerView->layer.borderColor = showValidationMark(*tickImageView, isValid_);
}

void TextFieldCell::touchesBegan() {
  auto keep = shared_from_this();
  TableViewCell::touchesBegan();
  inputField->endEditing(false);
}

bool TextFieldCell::textFieldShouldBeginEditing(platform::TextField& /*field*/) {
  auto keep = shared_from_this();
  // The owner hears first; validating then marks any text the row already holds as soon as editing
  // begins.
  if (auto owner = delegate.lock()) owner->didStartEditing(indexPath);
  validateText();
  return true;
}

bool TextFieldCell::textFieldShouldChangeCharacters(platform::TextField& /*field*/,
                                                    platform::TextRange /*range*/,
                                                    const std::string& /*replacement*/) {
  auto keep = shared_from_this();
  // Runs before the edit is applied, so every keystroke, paste or deletion clears the mark and
  // pushes validation back by the full delay.
  initialSetup();
  restartTimer();
  return true;
}

void TextFieldCell::textFieldDidChange() {
  auto keep = shared_from_this();
  // Both the copy and the report carry the text as typed, untrimmed.
  inputText = inputField->text();
  if (auto owner = delegate.lock()) owner->didChangeText(inputText, indexPath);
}

void TextFieldCell::textFieldDidEndEditing(platform::TextField& field) {
  auto keep = shared_from_this();
  // A pending pause validation is cancelled; ending editing stores and reports the text without
  // validating.
  stopTimer();
  inputText = field.text();
  if (auto owner = delegate.lock()) owner->didEndEditing(inputText, indexPath);
}

bool TextFieldCell::textFieldShouldReturn(platform::TextField& field) {
  // Return puts the keyboard away, which ends editing and sends the final report.
  field.resignFirstResponder();
  return true;
}

void TextFieldCell::textFieldPausedEditing() {
  stopTimer();
  validateText();
}

void TextFieldCell::restartTimer() {
  stopTimer();
  std::weak_ptr<TextFieldCell> weak = std::static_pointer_cast<TextFieldCell>(shared_from_this());
  // The timer fires once and holds the cell weakly, so a pending validation never keeps a
  // discarded row alive.
  timer_ = platform::Timer::scheduledTimer(validationDelay, false, [weak](platform::Timer&) {
    if (auto cell = weak.lock()) cell->textFieldPausedEditing();
  });
}

void TextFieldCell::stopTimer() {
  if (timer_) timer_->invalidate();
  timer_.reset();
}

}  // namespace tarvik::views
