#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "tarvik/platform/Storyboard.h"

namespace tarvik::platform {

// The cells a list view can make, by reuse identifier, and the ones it keeps for reuse. A nib named after
// the cell's class makes it as a nib does (awakeFromNib() included); a class factory makes it in code.
template <class Cell>
class CellRegistry {
 public:
  using Factory = std::function<std::shared_ptr<Cell>()>;

  void registerNib(const std::string& nibName, const std::string& identifier) {
    factories_[identifier] = [nibName] { return Nib::load<Cell>(nibName); };
  }
  void registerClass(const std::string& identifier, Factory factory) {
    factories_[identifier] = std::move(factory);
  }

  // A kept cell of that identifier (prepared for reuse), or a new one. Dequeuing an identifier nothing
  // was registered for is a programming error, as on the platform.
  std::shared_ptr<Cell> dequeue(const std::string& identifier) {
    auto& kept = pool_[identifier];
    if (!kept.empty()) {
      auto cell = std::move(kept.back());
      kept.pop_back();
      cell->setSelected(false);
      cell->prepareForReuse();
      return cell;
    }
    auto factory = factories_.find(identifier);
    if (factory == factories_.end()) {
      throw std::logic_error("unable to dequeue a cell with identifier " + identifier +
                             ": nothing is registered for it");
    }
    auto cell = factory->second ? factory->second() : nullptr;
    if (!cell) {
      throw std::logic_error("the registration for " + identifier + " made no cell of the expected class");
    }
    cell->reuseIdentifier = identifier;
    ++created_;
    return cell;
  }

  void keepForReuse(std::shared_ptr<Cell> cell) {
    if (cell && cell->reuseIdentifier) pool_[*cell->reuseIdentifier].push_back(std::move(cell));
  }
  [[nodiscard]] std::size_t cellsCreated() const { return created_; }

 private:
  std::map<std::string, Factory> factories_;
  std::map<std::string, std::vector<std::shared_ptr<Cell>>> pool_;
  std::size_t created_ = 0;
};

}  // namespace tarvik::platform
