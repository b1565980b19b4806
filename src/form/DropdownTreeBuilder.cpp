#include "form/DropdownTreeBuilder.h"

#include <algorithm>
#include <functional>
#include <string>

#include "form/PathComponents.h"
#include "form/UniqueConsts.h"

namespace tarvik::form {
namespace {

constexpr int kNone = -1;
constexpr std::size_t kGoldenRatio = 0x9E3779B97F4A7C15u;

// One path of the field: a node of the trie of all option paths. Its text lives in the option titles.
struct Path {
  int prefix = kNone;  // the path one level up
  std::string_view component;
  int owner = kNone;       // the first option whose path this is
  int optionsBelow = 0;    // options whose path continues this one
  int madeUpNode = kNone;  // the node that stands for it when no option names it
  std::size_t hash = 0;
};

// Nodes are numbered: the options first, in their order, then the made-up parents as they are made.
class DropdownTreeBuilder {
 public:
  DropdownTreeBuilder(std::vector<DropdownItem> options, std::string_view delimiter)
      : options_(std::move(options)),
        delimiter_(delimiter),
        optionCount_(static_cast<int>(options_.size())) {}

  std::vector<DropdownItem> build() {
    readPaths();
    checkForSimilarDropDowns();
    const auto order = layOut();
    auto items = takeNodes(order);
    assignUniqueConsts(items);
    getSubDropDowns(items, order);
    for (auto& item : items) item.updateTitle(delimiter_);
    return items;
  }

 private:
  void readPaths() {
    optionPath_.assign(options_.size(), kNone);
    for (int option = 0; option < optionCount_; ++option) {
      const auto& title = options_[option].title;
      if (!title) continue;
      auto& components = componentsBuffer_;
      readPathComponents(*title, delimiter_, components);
      if (components.empty()) continue;
      if (components.size() > kMaxDropdownDepth) {
        components[kMaxDropdownDepth - 1] = components.back();
        components.resize(kMaxDropdownDepth);
      }
      int path = kNone;
      for (std::size_t level = 0; level < components.size(); ++level) {
        path = childPath(path, components[level]);
        if (level + 1 < components.size()) ++paths_[path].optionsBelow;
      }
      if (paths_[path].owner == kNone) paths_[path].owner = option;
      optionPath_[option] = path;
    }
  }

  // Paths are found through an open-addressing table of path numbers, so looking one up allocates nothing.
  int childPath(int prefix, std::string_view component) {
    const auto hash =
        std::hash<std::string_view>{}(component) ^ (static_cast<std::size_t>(prefix) * kGoldenRatio);
    if ((paths_.size() + 1) * 2 > pathSlots_.size()) growPathSlots();
    const auto mask = pathSlots_.size() - 1;
    for (auto slot = hash & mask;; slot = (slot + 1) & mask) {
      if (pathSlots_[slot] == kNone) {
        pathSlots_[slot] = static_cast<int>(paths_.size());
        paths_.push_back(Path{.prefix = prefix, .component = component, .hash = hash});
        return pathSlots_[slot];
      }
      const auto& path = paths_[pathSlots_[slot]];
      if (path.hash == hash && path.prefix == prefix && path.component == component) return pathSlots_[slot];
    }
  }

  void growPathSlots() {
    pathSlots_.assign(std::max<std::size_t>(64, pathSlots_.size() * 2), kNone);
    const auto mask = pathSlots_.size() - 1;
    for (std::size_t path = 0; path < paths_.size(); ++path) {
      auto slot = paths_[path].hash & mask;
      while (pathSlots_[slot] != kNone) slot = (slot + 1) & mask;
      pathSlots_[slot] = static_cast<int>(path);
    }
  }

  // Each option's parent: the nearest path above it that an option names or that two or more options share.
  // A lone option under a path nobody names is not given a level of its own.
  void checkForSimilarDropDowns() {
    parentNode_.assign(options_.size(), kNone);
    for (int option = 0; option < optionCount_; ++option) {
      if (optionPath_[option] != kNone) parentNode_[option] = nodeAbove(optionPath_[option]);
    }
  }

  int nodeAbove(int path) {
    for (int prefix = paths_[path].prefix; prefix != kNone; prefix = paths_[prefix].prefix) {
      if (paths_[prefix].owner != kNone) return paths_[prefix].owner;
      if (paths_[prefix].optionsBelow >= 2) return madeUpNodeFor(prefix);
    }
    return kNone;
  }

  int madeUpNodeFor(int path) {
    if (paths_[path].madeUpNode != kNone) return paths_[path].madeUpNode;
    DropdownItem parent;
    parent.title = std::string(paths_[path].component);
    parent.formId = options_.front().formId;
    parent.isOptional = false;
    const int node = static_cast<int>(parentNode_.size());
    paths_[path].madeUpNode = node;
    madeUp_.push_back(std::move(parent));
    parentNode_.push_back(kNone);
    const int above = nodeAbove(path);  // depth is bounded by kMaxDropdownDepth
    parentNode_[node] = above;
    return node;
  }

  bool isMadeUp(int node) const { return node >= optionCount_; }

  // The options in their order, each made-up parent right in front of its first child.
  std::vector<int> layOut() const {
    std::vector<int> order;
    order.reserve(parentNode_.size());
    std::vector<bool> placed(madeUp_.size(), false);
    const auto placeMadeUpAncestors = [&](int node, const auto& self) -> void {
      if (node == kNone || !isMadeUp(node) || placed[node - optionCount_]) return;
      self(parentNode_[node], self);
      placed[node - optionCount_] = true;
      order.push_back(node);
    };
    for (int option = 0; option < optionCount_; ++option) {
      placeMadeUpAncestors(parentNode_[option], placeMadeUpAncestors);
      order.push_back(option);
    }
    return order;
  }

  // The path texts point into the option titles: nothing reads them once the nodes are moved out.
  std::vector<DropdownItem> takeNodes(const std::vector<int>& order) {
    std::vector<DropdownItem> items;
    items.reserve(order.size());
    for (int node : order) {
      items.push_back(std::move(isMadeUp(node) ? madeUp_[node - optionCount_] : options_[node]));
    }
    return items;
  }

  // Links every node with its parent; children are listed in the order of the finished list.
  void getSubDropDowns(std::vector<DropdownItem>& items, const std::vector<int>& order) const {
    std::vector<std::size_t> positionOf(order.size());
    for (std::size_t at = 0; at < order.size(); ++at) positionOf[order[at]] = at;
    for (std::size_t at = 0; at < order.size(); ++at) {
      const int parentNode = parentNode_[order[at]];
      if (parentNode == kNone) continue;
      auto& parent = items[positionOf[parentNode]];
      items[at].parentDropDownConst = parent.const_;
      parent.subDropDownConstArr.push_back(*items[at].const_);
      parent.containsSubDropDown = true;
    }
  }

  std::vector<DropdownItem> options_;
  std::string_view delimiter_;
  int optionCount_;
  std::vector<Path> paths_;
  std::vector<int> pathSlots_;
  std::vector<int> optionPath_;
  std::vector<int> parentNode_;
  std::vector<DropdownItem> madeUp_;
  std::vector<std::string_view> componentsBuffer_;
};

}  // namespace

std::vector<DropdownItem> buildDropdownTree(std::vector<DropdownItem> options, std::string_view delimiter) {
  if (options.empty()) return options;
  return DropdownTreeBuilder(std::move(options), delimiter).build();
}

}  // namespace tarvik::form
