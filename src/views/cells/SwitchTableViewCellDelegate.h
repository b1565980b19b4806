#pragma once

#include <optional>

#include "tarvik/platform/IndexPath.h"

namespace tarvik::views {

// Hears a yes/no row's switch when a person flips it.
class SwitchTableViewCellDelegate {
 public:
  virtual ~SwitchTableViewCellDelegate() = default;
  virtual void didChangeAnswer(bool isSelected, const std::optional<platform::IndexPath>& indexPath) = 0;
};

}  // namespace tarvik::views
