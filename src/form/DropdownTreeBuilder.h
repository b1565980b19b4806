#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "tarvik/form/DropdownItem.h"

namespace tarvik::form {

// Options below this many levels are placed on it, so that no configuration can nest without bound.
inline constexpr std::size_t kMaxDropdownDepth = 64;

// The finished option list of a dropdown field whose option titles are paths (see
// `DropdownItem::getDropdownItems`). Its work grows with the options' text, not with their number squared.
[[nodiscard]] std::vector<DropdownItem> buildDropdownTree(std::vector<DropdownItem> options,
                                                          std::string_view delimiter);

}  // namespace tarvik::form
