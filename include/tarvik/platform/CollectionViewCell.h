#pragma once

#include "tarvik/platform/ReusableCell.h"

namespace tarvik::platform {

// An item of a collection.
class CollectionViewCell : public ReusableCell {
 public:
  using ReusableCell::ReusableCell;
};

}  // namespace tarvik::platform
