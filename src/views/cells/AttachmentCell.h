#pragma once

#include <memory>
#include <vector>

#include "tarvik/TarvikAppearance.h"
#include "tarvik/form/Attachment.h"
#include "tarvik/platform/Button.h"
#include "tarvik/platform/Label.h"
#include "tarvik/platform/TableViewCell.h"
#include "views/cells/AttachmentCellDelegate.h"

namespace tarvik::views {

// The attachments row of the ticket form: one line per attached file (its name and size, and a cross that
// asks for its removal), an add button while fewer than `attachmentLimit` files are attached, and the
// size warning when the owner says so. It keeps no list of its own and never adds or removes a file.
//
// Configure it in this order: the title label's text, `delegate`, setAttachments(),
// setShowSizeLimitWarning(), setAppearance().
class AttachmentCell : public platform::TableViewCell {
 public:
  // The number of file lines, and the count from which the add button is disabled.
  static constexpr int attachmentLimit = 5;

  using TableViewCell::TableViewCell;

  // The row's nib: its views with the outlets connected (loading then runs awakeFromNib()).
  [[nodiscard]] static std::shared_ptr<platform::View> instantiateFromNib();

  std::shared_ptr<platform::View> containerView;
  std::shared_ptr<platform::Button> attachmentBtn;
  std::shared_ptr<platform::Label> titleLabel;
  // One member per file line, in line order; each cross button carries its line's index as its tag.
  std::vector<std::shared_ptr<platform::View>> attachmentContainerViews;
  std::vector<std::shared_ptr<platform::Label>> attachmentLabels;
  std::vector<std::shared_ptr<platform::Button>> crossBtns;
  std::shared_ptr<platform::Label> sizeLimitLabel;

  std::weak_ptr<AttachmentCellDelegate> delegate;

  [[nodiscard]] const std::vector<form::Attachment>& attachments() const { return attachments_; }
  // Lists the first `attachmentLimit` files and sets the add button: "Add File" with its icon below the
  // limit, "Cannot add more attachments", no icon and disabled from the limit on.
  void setAttachments(std::vector<form::Attachment> attachments);
  [[nodiscard]] bool showSizeLimitWarning() const { return showSizeLimitWarning_; }
  // Shows or hides the size warning.
  void setShowSizeLimitWarning(bool show);
  [[nodiscard]] const std::shared_ptr<TarvikAppearance>& appearance() const { return appearance_; }
  // Every assignment sets the fonts of the title, the warning, the add button and the file lines.
  void setAppearance(std::shared_ptr<TarvikAppearance> appearance);

  // Hides every file line and the warning, and gives the cross buttons their icon.
  void initialSetup();
  // A cross button's action: asks for the removal of its line's file, when that line lists one.
  void crossBtnAction(const platform::View& sender);
  // The add button's action.
  void attachmentAction();

  void awakeFromNib() override;
  void layoutSubviews() override;
  // The title, the lines shown, the add button and the warning.
  [[nodiscard]] double fittingHeight() const override;

 private:
  [[nodiscard]] int shownLineCount() const;

  std::vector<form::Attachment> attachments_;
  bool showSizeLimitWarning_ = false;
  std::shared_ptr<TarvikAppearance> appearance_ = std::make_shared<TarvikAppearance>();
};

}  // namespace tarvik::views
