#pragma once

#include <cstddef>
#include <memory>

#include "tarvik/platform/View.h"

namespace tarvik::views {

// Hears the attachment row: its add button (itself, so that what it opens can point at it), and a row's
// remove button with that row's index.
class AttachmentCellDelegate {
 public:
  virtual ~AttachmentCellDelegate() = default;
  virtual void attachmentBtnAction(const std::shared_ptr<platform::View>& sender) = 0;
  virtual void removeAttachment(std::ptrdiff_t atIndex) = 0;
};

}  // namespace tarvik::views
