#include "views/cells/AttachmentCell.h"

namespace tarvik::views {

std::shared_ptr<platform::View> AttachmentCell::instantiateFromNib() {
  auto cell = std::make_shared<AttachmentCell>(platform::Rect(0, 0, 320, 80));
  cell->titleLabel = std::make_shared<platform::Label>();
  cell->contentView()->addSubview(cell->titleLabel);
  return cell;
}

}  // namespace tarvik::views
