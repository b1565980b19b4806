/*
 * Runs the question row. The factory lays out the box, placeholder, counter and mark, and
 * awakeFromNib() styles the box and makes the cell its delegate. The text-view callbacks keep
 * `inputText` in step with the box. Each change resets the look, reports the trimmed text and
 * restarts a 0.7-second one-shot timer. The copy is validated only when that timer fires, when
 * editing begins or when a path is assigned. The timer holds the cell weakly and is cancelled at
 * the end of editing and on destruction.
 */
#include "views/cells/QuestionTextViewCell.h"

#include <string>

#include "sdk/Constants.h"
#include "sdk/StringExtensions.h"
#include "viewmodel/CharacterCount.h"
#include "views/AppearanceStyling.h"
#include "views/cells/ValidationLook.h"

namespace tarvik::views {
namespace {

// What the counter says of a text: how many characters are still missing, or how many there are.
std::string counterText(std::size_t count) {
  // With the limit of 10: a count of 4 gives "6", the plural unit and the required word; 9 gives
  // "1" with the singular unit; 12 gives "(", the characters word, ": 12)".
  const auto limit = static_cast<std::size_t>(QuestionTextViewCell::minCharactersLimit);
  if (count >= limit) return "(" + Constants::Characters() + ": " + std::to_string(count) + ")";
  // Only reached when count is below the limit, so this subtraction cannot wrap around.
  const auto missing = limit - count;
  const auto& unit = missing == 1 ? Constants::moreCharacter() : Constants::moreCharacters();
  return std::to_string(missing) + " " + unit + " " + Constants::required();
}

std::size_t trimmedLength(const std::string& text) {
  // Counts characters as a person sees them, after blanks and line breaks are trimmed, so padding
  // alone can never meet the minimum.
  return viewmodel::userPerceivedCharacterCount(trimmingWhitespaceAndNewlines(text));
}

}  // namespace

QuestionTextViewCell::~QuestionTextViewCell() {
  // Invalidating stops a pending validation from firing once the cell is gone.
  if (timer_) timer_->invalidate();
}

std::shared_ptr<platform::View> QuestionTextViewCell::instantiateFromNib() {
  auto cell = std::make_shared<QuestionTextViewCell>(platform::Rect(0, 0, 320, 150));
  cell->questionTextView = std::make_shared<platform::TextView>(platform::Rect(15, 10, 290, 110));
  cell->textViewPlaceholderLabel = std::make_shared<platform::Label>(platform::Rect(20, 18, 240, 60));
  cell->textViewPlaceholderLabel->numberOfLines = 0;
  cell->textViewPlaceholderLabel->textColor = Constants::fontColor;
  cell->minCharactersLabel = std::make_shared<platform::Label>(platform::Rect(15, 124, 290, 14));
  cell->minCharactersLabel->textColor = Constants::fontColor;
  cell->tickImageView = std::make_shared<platform::ImageView>(platform::Rect(277, 18, 20, 20));
  const auto& content = cell->contentView();
  content->addSubview(cell->questionTextView);
  content->addSubview(cell->textViewPlaceholderLabel);
  content->addSubview(cell->minCharactersLabel);
  content->addSubview(cell->tickImageView);
  return cell;
}

void QuestionTextViewCell::awakeFromNib() {
  TableViewCell::awakeFromNib();
  questionTextView->layer.borderWidth = 1;
  questionTextView->layer.cornerRadius = 2;
  questionTextView->clipsToBounds = true;
  // shared_from_this() only works once a shared_ptr owns the cell, which the factory's make_shared
  // guarantees before awakeFromNib() runs.
  questionTextView->delegate = std::static_pointer_cast<QuestionTextViewCell>(shared_from_this());
  // Room on the right for the mark.
  questionTextView->textContainerInset.right = 40;
  textViewPlaceholderLabel->setText(Constants::textViewPlaceHolderText());
  initialSetup();
}

void QuestionTextViewCell::setIndexPath(std::optional<platform::IndexPath> indexPath) {
  indexPath_ = indexPath;
  validateText();
}

void QuestionTextViewCell::setAppearance(std::shared_ptr<TarvikAppearance> appearance) {
  appearance_ = appearanceOrDefault(std::move(appearance));
  const auto& family = appearance_->fontFamilyName;
  applyInputFont(*questionTextView, family, 16, FontType::Regular);
  applyFont(*textViewPlaceholderLabel, family, 16, FontType::Regular);
  applyFont(*minCharactersLabel, family, 10, FontType::Regular);
}

void QuestionTextViewCell::initialSetup() {
  // Writing back the text the box already holds keeps the person's caret and composition.
  questionTextView->setText(inputText);
  tickImageView->hidden = true;
  isValid_ = false;
  questionTextView->layer.borderColor = Constants::borderColor;
  // The placeholder and the counter never show together: an empty box shows the placeholder, any
  // other box the counter.
  const bool empty = questionTextView->text().empty();
  textViewPlaceholderLabel->hidden = !empty;
  minCharactersLabel->hidden = empty;
  minCharactersLabel->setText(counterText(trimmedLength(questionTextView->text())));
}

void QuestionTextViewCell::validateText() {
  // A row that is not mandatory, or whose copy was never set, never shows a tick or a cross.
  if (!inputText || !isMandatoryField) {
    initialSetup();
    return;
  }
  // Example: "  hello world " trims to 11 characters and passes the limit of 10; "   abc   " trims
  // to 3 and gets the cross.
  isValid_ = trimmedLength(*inputText) >= static_cast<std::size_t>(minCharactersLimit);
  // showValidationMark() shows the tick or the cross and returns the border colour that goes with
  // it.
  questionTextView->layer.borderColor = showValidationMark(*tickImageView, isValid_);
}

void QuestionTextViewCell::touchesBegan() {
  // keep holds the cell alive for the whole call, in case the base class or the owner drops the
  // last reference to it.
  auto keep = shared_from_this();
  TableViewCell::touchesBegan();
  questionTextView->endEditing(false);
}

void QuestionTextViewCell::textViewDidBeginEditing(platform::TextView& /*view*/) {
  auto keep = shared_from_this();
  // The owner is told first, with the stored path (possibly none); the held copy is validated
  // afterwards.
  if (auto owner = delegate.lock()) owner->didStartEditing(indexPath_);
  validateText();
}

void QuestionTextViewCell::textViewDidChange(platform::TextView& view) {
  auto keep = shared_from_this();
  // The copy is stored before the owner is told. The owner gets the trimmed text, while the copy
  // keeps the text as typed.
  inputText = view.text();
  if (auto owner = delegate.lock())
    owner->didChangeText(trimmingWhitespaceAndNewlines(view.text()), indexPath_);
  // Any mark is cleared while the person types; the restarted timer brings it back after a pause.
  initialSetup();
  restartTimer();
}

void QuestionTextViewCell::textViewDidEndEditing(platform::TextView& view) {
  auto keep = shared_from_this();
  // Stopping the timer first means no pause validation runs after editing ends; ending editing
  // itself does not validate.
  stopTimer();
  inputText = view.text();
  if (auto owner = delegate.lock()) owner->didEndEditing(inputText, indexPath_);
}

bool QuestionTextViewCell::textViewShouldEndEditing(platform::TextView& view) {
  view.resignFirstResponder();
  return true;
}

void QuestionTextViewCell::textViewPausedEditing() {
  stopTimer();
  validateText();
}

void QuestionTextViewCell::restartTimer() {
  stopTimer();
  std::weak_ptr<QuestionTextViewCell> weak =
      std::static_pointer_cast<QuestionTextViewCell>(shared_from_this());
  // The timer fires once (not repeating), and its block holds the cell only weakly. A pending
  // timer therefore neither keeps the cell alive nor calls into a destroyed one.
  timer_ = platform::Timer::scheduledTimer(validationDelay, false, [weak](platform::Timer&) {
    if (auto cell = weak.lock()) cell->textViewPausedEditing();
  });
}

void QuestionTextViewCell::stopTimer() {
  if (timer_) timer_->invalidate();
  // Resetting the pointer drops the handle, so the destructor and the next restart find no stale
  // timer.
  timer_.reset();
}

}  // namespace tarvik::views
