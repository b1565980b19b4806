/*
 * Forwards picks, cancels and source choices to a weakly held delegate, and does nothing once the
 * delegate is gone. Each call keeps its controller alive while the delegate runs.
 */
#include "tarvik/platform/DocumentPicker.h"

namespace tarvik::platform {

void DocumentPickerViewController::pick(const std::string& url) {
  auto keep = shared_from_this();
  if (auto listener = delegate.lock()) listener->documentPickerDidPick(*this, url);
}

void DocumentPickerViewController::cancel() {
  auto keep = shared_from_this();
  if (auto listener = delegate.lock()) listener->documentPickerWasCancelled(*this);
}

void DocumentMenuViewController::chooseSource() {
  auto keep = shared_from_this();
  auto picker = std::make_shared<DocumentPickerViewController>(documentTypes, mode);
  if (auto listener = delegate.lock()) listener->documentMenuDidPickDocumentPicker(*this, picker);
}

}  // namespace tarvik::platform
