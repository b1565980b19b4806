// Placeholders for the ask screen's attachments until the shared attachment picker is built.
#include "views/flow/AskViewController.h"

namespace tarvik::views {

void AskViewController::attachmentBtnAction() {}
void AskViewController::removeAttachment(std::ptrdiff_t /*atIndex*/) {}

}  // namespace tarvik::views
