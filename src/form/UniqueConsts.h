#pragma once

#include <vector>

#include "tarvik/form/DropdownItem.h"

namespace tarvik::form {

// Gives every entry of a field's option list a const of its own, so that links and choices by const are
// unambiguous: an option keeps its configured const unless an earlier entry has it or it has none; such an
// option gets "#option-<n>" and a made-up parent (not optional) "#group-<n>", with n chosen so that no entry
// of the list has that text.
void assignUniqueConsts(std::vector<DropdownItem>& items);

}  // namespace tarvik::form
