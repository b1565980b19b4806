#pragma once

#include <memory>
#include <vector>

#include "tarvik/TarvikAppearance.h"
#include "tarvik/form/Attachment.h"
#include "tarvik/platform/Label.h"
#include "tarvik/platform/TableViewCell.h"
#include "views/cells/AttachmentCellDelegate.h"

namespace tarvik::views {

// The attachments row: the picked files and the add button.
class AttachmentCell : public platform::TableViewCell {
 public:
  using TableViewCell::TableViewCell;
  [[nodiscard]] static std::shared_ptr<platform::View> instantiateFromNib();

  std::shared_ptr<platform::Label> titleLabel;
  std::weak_ptr<AttachmentCellDelegate> delegate;

  void setAttachments(std::vector<form::Attachment> attachments) { attachments_ = std::move(attachments); }
  void setShowSizeLimitWarning(bool show) { showSizeLimitWarning_ = show; }
  void setAppearance(std::shared_ptr<TarvikAppearance> /*appearance*/) {}

 private:
  std::vector<form::Attachment> attachments_;
  bool showSizeLimitWarning_ = false;
};

}  // namespace tarvik::views
