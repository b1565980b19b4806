#pragma once

#include <cstddef>

namespace tarvik::views {

// Hears the attachment row: its add button, and a row's remove button with that row's index.
class AttachmentCellDelegate {
 public:
  virtual ~AttachmentCellDelegate() = default;
  virtual void attachmentBtnAction() = 0;
  virtual void removeAttachment(std::ptrdiff_t atIndex) = 0;
};

}  // namespace tarvik::views
