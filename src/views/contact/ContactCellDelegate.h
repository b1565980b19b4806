#pragma once

namespace tarvik::views {

// A contact option tile was tapped; `index` is the tile's tag.
class ContactCellDelegate {
 public:
  virtual ~ContactCellDelegate() = default;
  virtual void didSelect(int index) = 0;
};

}  // namespace tarvik::views
