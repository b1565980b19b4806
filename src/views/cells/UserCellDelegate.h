#pragma once

#include <memory>

#include "tarvik/Persona.h"

namespace tarvik::views {

// Hears the persona picker row when a person taps a tile.
class UserCellDelegate {
 public:
  virtual ~UserCellDelegate() = default;
  virtual void didSelectUserType(const std::shared_ptr<Persona>& userType) = 0;
};

}  // namespace tarvik::views
