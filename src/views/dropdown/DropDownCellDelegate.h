#pragma once

#include "tarvik/platform/IndexPath.h"

namespace tarvik::views {

// Opens the dropdown overlay for a form row that the user tapped.
class DropDownCellDelegate {
 public:
  virtual ~DropDownCellDelegate() = default;
  virtual void showDropDown(platform::IndexPath indexPath) = 0;
};

}  // namespace tarvik::views
