// Option lists of any titles and consts (one option a line: "const<TAB>title", or a title alone) through the
// dropdown tree builder, with the delimiter the first byte picks. The finished list must hold together:
// unique consts, and every link naming a node of the list.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "form/DropdownTreeBuilder.h"

namespace {

void check(bool condition) {
  if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using tarvik::form::DropdownItem;
  if (size < 1) return 0;
  const std::string_view delimiter = (data[0] & 1) != 0 ? "::" : ">";
  std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);

  std::vector<DropdownItem> options;
  while (!text.empty() && options.size() < 4096) {
    const auto end = text.find('\n');
    const auto line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    DropdownItem option;
    option.formId = "1";
    if (const auto tab = line.find('\t'); tab != std::string_view::npos) {
      option.const_ = std::string(line.substr(0, tab));
      option.title = std::string(line.substr(tab + 1));
    } else {
      option.title = std::string(line);
    }
    options.push_back(std::move(option));
  }
  const auto optionCount = options.size();
  const auto items = tarvik::form::buildDropdownTree(std::move(options), delimiter);

  check(items.size() >= optionCount);
  std::unordered_map<std::string, const DropdownItem*> byConst;
  for (const auto& item : items) {
    check(item.const_.has_value());
    check(byConst.emplace(*item.const_, &item).second);
  }
  for (const auto& item : items) {
    check(item.containsSubDropDown == !item.subDropDownConstArr.empty());
    if (item.parentDropDownConst) check(byConst.contains(*item.parentDropDownConst));
    for (const auto& child : item.subDropDownConstArr) {
      const auto found = byConst.find(child);
      check(found != byConst.end() && found->second->parentDropDownConst == item.const_);
    }
  }
  return 0;
}
