#pragma once

#include <optional>
#include <string>

#include "tarvik/platform/IndexPath.h"

namespace tarvik::views {

// Hears the question box of a form row: the start of editing, every change (trimmed of blanks and line
// breaks) and the end of editing (as typed), each with the row the table gave the cell.
class QuestionTextViewCellDelegate {
 public:
  virtual ~QuestionTextViewCellDelegate() = default;
  virtual void didStartEditing(const std::optional<platform::IndexPath>& indexPath) = 0;
  virtual void didChangeText(const std::optional<std::string>& text,
                             const std::optional<platform::IndexPath>& indexPath) = 0;
  virtual void didEndEditing(const std::optional<std::string>& text,
                             const std::optional<platform::IndexPath>& indexPath) = 0;
};

}  // namespace tarvik::views
