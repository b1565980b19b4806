#include "views/attachments/AttachmentHandler.h"
#include "views/flow/AskViewController.h"
#include "views/flow/PickedMedia.h"

namespace tarvik::views {

void AskViewController::attachmentBtnAction(const std::shared_ptr<platform::View>& sender) {
  auto keep = shared_from_this();
  auto& handler = AttachmentHandler::shared();
  // On a large screen the sheet points at the button that opened it.
  handler.showAttachmentActionSheet(*this, sender);
  // The picker is the process's: whatever it hands over goes to the screen that opened it last.
  std::weak_ptr<AskViewController> weakSelf = std::static_pointer_cast<AskViewController>(keep);
  handler.imagePickedBlock = [weakSelf](platform::ImagePtr image, std::optional<std::string> fileName) {
    auto self = weakSelf.lock();
    if (!self || !image) return;
    // The picked bytes go as they are, named after their real format; a nameless photo gets a name.
    const auto attachment = photoAttachment(*image, fileName, self->askViewModel->attachments);
    if (!attachment) return;
    self->askViewModel->add(*attachment);
    self->searchFormTableView->reloadData();
  };
  handler.videoPickedBlock = [weakSelf](std::filesystem::path movieURL, std::optional<std::string> fileName) {
    auto self = weakSelf.lock();
    if (!self) return;
    // A movie too large for the ticket is refused on its file size, before it is read into memory.
    const auto size = movieFileSize(movieURL);
    if (!size) return;
    if (!self->askViewModel->fitsSizeLimit(*size)) {
      self->askViewModel->showAttachmentSizeWarning = true;
      self->searchFormTableView->reloadData();
      return;
    }
    const auto attachment = movieAttachment(movieURL, fileName.value_or(movieURL.filename().string()));
    if (!attachment) return;
    self->askViewModel->add(*attachment);
    self->searchFormTableView->reloadData();
  };
}

void AskViewController::removeAttachment(std::ptrdiff_t atIndex) {
  auto keep = shared_from_this();
  askViewModel->removeAttachment(atIndex);
  searchFormTableView->reloadData();
}

}  // namespace tarvik::views
