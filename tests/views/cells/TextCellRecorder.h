/*
 * A delegate double shared by the question-row and text-field-row tests, so their expected report
 * lists read alike.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tarvik/platform/IndexPath.h"
#include "views/cells/QuestionTextViewCellDelegate.h"
#include "views/cells/TextFieldCellDelegate.h"

namespace tarvik::views {

// The ask screen as the two text rows see it: every report written down as one line, with the row.
struct TextCellRecorder : QuestionTextViewCellDelegate, TextFieldCellDelegate {
  std::vector<std::string> reports;

  // Writes a path as section.row, so section 2, row 0 reads "2.0"; a missing path reads "none".
  static std::string row(const std::optional<platform::IndexPath>& indexPath) {
    return indexPath ? std::to_string(indexPath->section) + "." + std::to_string(indexPath->row) : "none";
  }
  void didStartEditing(const std::optional<platform::IndexPath>& indexPath) override {
    reports.push_back("start " + row(indexPath));
  }
  void didChangeText(const std::optional<std::string>& text,
                     const std::optional<platform::IndexPath>& indexPath) override {
    reports.push_back("change '" + text.value_or("<none>") + "' " + row(indexPath));
  }
  void didEndEditing(const std::optional<std::string>& text,
                     const std::optional<platform::IndexPath>& indexPath) override {
    reports.push_back("end '" + text.value_or("<none>") + "' " + row(indexPath));
  }
};

}  // namespace tarvik::views
