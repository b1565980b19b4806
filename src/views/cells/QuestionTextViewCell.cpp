#include "views/cells/QuestionTextViewCell.h"

#include "sdk/StringExtensions.h"
#include "viewmodel/CharacterCount.h"
#include "views/AppearanceStyling.h"

namespace tarvik::views {

std::shared_ptr<platform::View> QuestionTextViewCell::instantiateFromNib() {
  auto cell = std::make_shared<QuestionTextViewCell>(platform::Rect(0, 0, 320, 140));
  cell->questionTextView = std::make_shared<platform::TextView>();
  cell->textViewPlaceholderLabel = std::make_shared<platform::Label>();
  cell->characterCountLabel = std::make_shared<platform::Label>();
  cell->contentView()->addSubview(cell->questionTextView);
  cell->contentView()->addSubview(cell->textViewPlaceholderLabel);
  cell->contentView()->addSubview(cell->characterCountLabel);
  return cell;
}

void QuestionTextViewCell::awakeFromNib() {
  TableViewCell::awakeFromNib();
  questionTextView->delegate = std::static_pointer_cast<QuestionTextViewCell>(shared_from_this());
}

void QuestionTextViewCell::initialSetup() {
  questionTextView->setText(inputText);
  showCount();
}

void QuestionTextViewCell::showCount() {
  const auto& text = questionTextView->text();
  textViewPlaceholderLabel->hidden = !text.empty();
  characterCountLabel->hidden = text.empty();
  characterCountLabel->setText(
      std::to_string(viewmodel::userPerceivedCharacterCount(trimmingWhitespaceAndNewlines(text))));
}

void QuestionTextViewCell::setIndexPath(std::optional<platform::IndexPath> indexPath) {
  indexPath_ = indexPath;
}

void QuestionTextViewCell::setAppearance(std::shared_ptr<TarvikAppearance> appearance) {
  applyFont(*textViewPlaceholderLabel, appearanceOrDefault(std::move(appearance))->fontFamilyName, 14,
            FontType::Regular);
}

void QuestionTextViewCell::textViewDidBeginEditing(platform::TextView& /*view*/) {
  if (auto owner = delegate.lock()) owner->didStartEditing(indexPath_);
}

void QuestionTextViewCell::textViewDidChange(platform::TextView& view) {
  showCount();
  if (auto owner = delegate.lock())
    owner->didChangeText(trimmingWhitespaceAndNewlines(view.text()), indexPath_);
}

void QuestionTextViewCell::textViewDidEndEditing(platform::TextView& view) {
  if (auto owner = delegate.lock()) owner->didEndEditing(view.text(), indexPath_);
}

}  // namespace tarvik::views
