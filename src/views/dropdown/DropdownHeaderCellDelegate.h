#pragma once

namespace tarvik::views {

// Hears the Cancel button of a dropdown overlay's header row.
class DropdownHeaderCellDelegate {
 public:
  virtual ~DropdownHeaderCellDelegate() = default;
  virtual void cancelBtnAction() = 0;
};

}  // namespace tarvik::views
