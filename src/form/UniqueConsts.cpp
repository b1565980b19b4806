#include "form/UniqueConsts.h"

#include <string>
#include <string_view>
#include <unordered_set>

namespace tarvik::form {

void assignUniqueConsts(std::vector<DropdownItem>& items) {
  // Views into the entries' own texts: `items` is not resized and a kept const is not written again.
  std::unordered_set<std::string_view> taken;
  taken.reserve(items.size());
  std::vector<std::size_t> unnamed;
  for (std::size_t at = 0; at < items.size(); ++at) {
    const auto& item = items[at];
    if (!item.const_ || !taken.insert(*item.const_).second) unnamed.push_back(at);
  }
  int optionCount = 0;
  int groupCount = 0;
  for (const auto at : unnamed) {
    const bool madeUp = !items[at].isOptional;
    const char* prefix = madeUp ? "#group-" : "#option-";
    int& counter = madeUp ? groupCount : optionCount;
    std::string candidate;
    do {
      candidate = prefix + std::to_string(++counter);
    } while (taken.contains(candidate));
    items[at].const_ = std::move(candidate);
    taken.insert(*items[at].const_);
    // A made-up const only places the node in the tree; the service would not know it, so the node is
    // never an answer of its own (its children, when it has any, still are).
    items[at].isOptional = false;
  }
}

}  // namespace tarvik::form
