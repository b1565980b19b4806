#pragma once

#include "tarvik/platform/ReusableCell.h"

namespace tarvik::platform {

enum class CellSelectionStyle { none, standard };

// A row of a table.
class TableViewCell : public ReusableCell {
 public:
  using ReusableCell::ReusableCell;

  CellSelectionStyle selectionStyle = CellSelectionStyle::standard;
};

}  // namespace tarvik::platform
