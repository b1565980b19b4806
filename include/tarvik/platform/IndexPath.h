#pragma once

#include <compare>

namespace tarvik::platform {

// A row of a table (section, row) or an item of a collection (section, item), ordered section first.
struct IndexPath {
  int section = 0;
  int row = 0;

  [[nodiscard]] static constexpr IndexPath forRow(int row, int section) { return {section, row}; }
  [[nodiscard]] static constexpr IndexPath forItem(int item, int section) { return {section, item}; }
  [[nodiscard]] constexpr int item() const { return row; }
  friend constexpr auto operator<=>(const IndexPath&, const IndexPath&) = default;
};

}  // namespace tarvik::platform
