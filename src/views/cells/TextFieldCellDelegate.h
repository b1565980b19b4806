#pragma once

#include <optional>
#include <string>

#include "tarvik/platform/IndexPath.h"

namespace tarvik::views {

// Hears the text field of a form row: the start of editing, every change and the end, with the text as
// typed and the row the table gave the cell.
class TextFieldCellDelegate {
 public:
  virtual ~TextFieldCellDelegate() = default;
  virtual void didStartEditing(const std::optional<platform::IndexPath>& indexPath) = 0;
  virtual void didChangeText(const std::optional<std::string>& text,
                             const std::optional<platform::IndexPath>& indexPath) = 0;
  virtual void didEndEditing(const std::optional<std::string>& text,
                             const std::optional<platform::IndexPath>& indexPath) = 0;
};

}  // namespace tarvik::views
