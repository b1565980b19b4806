/*
 * Applies the attachment size limit. A new file is taken only if its size plus every attachment
 * held, each converted by mb, stays under maxAttachmentSizeLimit; otherwise only the warning flag
 * is raised.
 */
#include <numeric>

#include "sdk/NumberExtensions.h"
#include "viewmodel/AskViewModel.h"

namespace tarvik::viewmodel {

bool AskViewModel::fitsSizeLimit(std::int64_t totalBytesCount) const {
  const double total = std::accumulate(
      attachments.begin(), attachments.end(), mb(totalBytesCount),
      [](double sum, const auto& attachment) { return sum + mb(attachment.totalBytesCount); });
  // The comparison is strict, so a total of exactly 10.0 is refused.
  return total < maxAttachmentSizeLimit;
}

void AskViewModel::add(const form::Attachment& newAttachment) {
  if (!fitsSizeLimit(newAttachment.totalBytesCount)) {
    showAttachmentSizeWarning = true;
    return;
  }
  attachments.push_back(newAttachment);
  showAttachmentSizeWarning = false;
}

void AskViewModel::removeAttachment(std::ptrdiff_t atIndex) {
  // Bounds are checked as signed values, so negative positions are ignored too.
  if (atIndex < 0 || atIndex >= static_cast<std::ptrdiff_t>(attachments.size())) return;
  attachments.erase(attachments.begin() + atIndex);
  // Whatever was refused would now meet a smaller total: the warning no longer describes the list.
  showAttachmentSizeWarning = false;
}

}  // namespace tarvik::viewmodel
