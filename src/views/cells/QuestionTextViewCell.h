#pragma once

#include <memory>
#include <optional>
#include <string>

#include "tarvik/TarvikAppearance.h"
#include "tarvik/platform/IndexPath.h"
#include "tarvik/platform/Label.h"
#include "tarvik/platform/TableViewCell.h"
#include "tarvik/platform/TextView.h"
#include "views/cells/QuestionTextViewCellDelegate.h"

namespace tarvik::views {

// The row of the question or a description: a text box with a placeholder and a character counter.
class QuestionTextViewCell : public platform::TableViewCell, public platform::TextViewDelegate {
 public:
  using TableViewCell::TableViewCell;
  [[nodiscard]] static std::shared_ptr<platform::View> instantiateFromNib();

  std::shared_ptr<platform::TextView> questionTextView;
  std::shared_ptr<platform::Label> textViewPlaceholderLabel;
  std::shared_ptr<platform::Label> characterCountLabel;
  std::optional<std::string> inputText;
  bool isMandatoryField = false;
  std::weak_ptr<QuestionTextViewCellDelegate> delegate;

  void initialSetup();
  [[nodiscard]] const std::optional<platform::IndexPath>& indexPath() const { return indexPath_; }
  void setIndexPath(std::optional<platform::IndexPath> indexPath);
  void setAppearance(std::shared_ptr<TarvikAppearance> appearance);

  void awakeFromNib() override;
  void textViewDidBeginEditing(platform::TextView& view) override;
  void textViewDidChange(platform::TextView& view) override;
  void textViewDidEndEditing(platform::TextView& view) override;

 private:
  void showCount();
  std::optional<platform::IndexPath> indexPath_;
};

}  // namespace tarvik::views
