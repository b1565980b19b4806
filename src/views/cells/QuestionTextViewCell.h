#pragma once

#include <memory>
#include <optional>
#include <string>

#include "tarvik/TarvikAppearance.h"
#include "tarvik/platform/ImageView.h"
#include "tarvik/platform/IndexPath.h"
#include "tarvik/platform/Label.h"
#include "tarvik/platform/TableViewCell.h"
#include "tarvik/platform/TextView.h"
#include "tarvik/platform/Timer.h"
#include "views/cells/QuestionTextViewCellDelegate.h"

namespace tarvik::views {

// The row of the question or of a description: a bordered text box, a placeholder while it is empty, a
// counter of the characters still required (or typed), and a tick or cross once the text was validated.
// The row keeps its own copy of the text and leaves storing it to its owner.
//
// Configure it in this order: `delegate`, `inputText`, `isMandatoryField` (and the placeholder's text on
// rows after a section's first), initialSetup(), setIndexPath() (which validates), setAppearance().
class QuestionTextViewCell : public platform::TableViewCell, public platform::TextViewDelegate {
 public:
  static constexpr int minCharactersLimit = 10;
  // How long the person must pause before the text is validated.
  static constexpr double validationDelay = 0.7;

  using TableViewCell::TableViewCell;
  ~QuestionTextViewCell() override;

  // The row's nib: its views with the outlets connected (loading then runs awakeFromNib()).
  [[nodiscard]] static std::shared_ptr<platform::View> instantiateFromNib();

  std::shared_ptr<platform::TextView> questionTextView;
  std::shared_ptr<platform::Label> textViewPlaceholderLabel;
  // The counter; shown while the text box is not empty.
  std::shared_ptr<platform::Label> minCharactersLabel;
  std::shared_ptr<platform::ImageView> tickImageView;

  std::weak_ptr<QuestionTextViewCellDelegate> delegate;
  // The row's copy of the text: set by the owner before initialSetup(), then the box's text after every
  // change and at the end of editing.
  std::optional<std::string> inputText;
  // When false, a validation returns the row to its initial look.
  bool isMandatoryField = true;

  [[nodiscard]] const std::optional<platform::IndexPath>& indexPath() const { return indexPath_; }
  // Every assignment, also of the same path or of none, validates.
  void setIndexPath(std::optional<platform::IndexPath> indexPath);
  [[nodiscard]] const std::shared_ptr<TarvikAppearance>& appearance() const { return appearance_; }
  // Every assignment sets the fonts of the box, the placeholder and the counter (nothing: the default).
  void setAppearance(std::shared_ptr<TarvikAppearance> appearance);

  // The initial look: the box shows `inputText`, no mark, the normal border; placeholder or counter.
  void initialSetup();
  // Checks the stored copy: a tick, or a cross and a red border. Without a copy, or on a row that is not
  // mandatory, the initial look.
  void validateText();

  void awakeFromNib() override;
  // A touch on the row outside the box puts the keyboard away.
  void touchesBegan() override;

  void textViewDidBeginEditing(platform::TextView& view) override;
  void textViewDidChange(platform::TextView& view) override;
  void textViewDidEndEditing(platform::TextView& view) override;
  bool textViewShouldEndEditing(platform::TextView& view) override;

 private:
  void textViewPausedEditing();
  void restartTimer();
  void stopTimer();

  std::optional<platform::IndexPath> indexPath_;
  std::shared_ptr<TarvikAppearance> appearance_ = std::make_shared<TarvikAppearance>();
  bool isValid_ = false;
  std::shared_ptr<platform::Timer> timer_;
};

}  // namespace tarvik::views
