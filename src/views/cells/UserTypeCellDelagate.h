#pragma once

namespace tarvik::views {

// Hears a persona tile when a person taps it, with the tile's item index.
class UserTypeCellDelagate {
 public:
  virtual ~UserTypeCellDelagate() = default;
  virtual void didSelectUser(int index) = 0;
};

}  // namespace tarvik::views
