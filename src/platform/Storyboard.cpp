/*
 * Keeps a process-wide registry of factories behind one mutex: view controller scenes grouped by
 * storyboard name, an optional initial scene for each storyboard, and view nibs by name.
 * Instantiating copies the factory under the lock and calls it after the lock is released, so a
 * factory may instantiate other scenes or nibs. Unknown names and empty factories give null.
 */
#include "tarvik/platform/Storyboard.h"

#include <map>
#include <mutex>

namespace tarvik::platform {
namespace {

struct Scenes {
  std::mutex mutex;
  std::map<std::string, std::map<std::string, Storyboard::Factory>> byStoryboard;
  std::map<std::string, std::string> initial;
  std::map<std::string, Nib::Factory> nibs;
};

Scenes& scenes() {
  static Scenes instance;
  return instance;
}

}  // namespace

void Storyboard::registerScene(const std::string& name, const std::string& identifier, Factory factory,
                               bool initial) {
  auto& registry = scenes();
  std::lock_guard lock(registry.mutex);
  // Registering the same name and identifier again replaces the factory.
  registry.byStoryboard[name][identifier] = std::move(factory);
  // A later initial scene replaces the earlier one, and registering with initial false keeps the
  // earlier mark.
  if (initial) registry.initial[name] = identifier;
}

void Storyboard::removeAllScenes() {
  auto& registry = scenes();
  std::lock_guard lock(registry.mutex);
  registry.byStoryboard.clear();
  // Registered nibs are kept.
  registry.initial.clear();
}

std::shared_ptr<ViewController> Storyboard::instantiateInitialViewController() const {
  std::string identifier;
  {
    auto& registry = scenes();
    std::lock_guard lock(registry.mutex);
    auto it = registry.initial.find(name_);
    // A storyboard with no initial scene gives null. So does an initial identifier whose scene is
    // gone.
    if (it == registry.initial.end()) return nullptr;
    identifier = it->second;
  }
  return instantiateViewController(identifier);
}

std::shared_ptr<ViewController> Storyboard::instantiateViewController(const std::string& identifier) const {
  Factory factory;
  {
    auto& registry = scenes();
    std::lock_guard lock(registry.mutex);
    auto board = registry.byStoryboard.find(name_);
    if (board == registry.byStoryboard.end()) return nullptr;
    auto scene = board->second.find(identifier);
    if (scene == board->second.end()) return nullptr;
    factory = scene->second;
  }
  return factory ? factory() : nullptr;
}

void Nib::registerNib(const std::string& name, Factory factory) {
  auto& registry = scenes();
  std::lock_guard lock(registry.mutex);
  registry.nibs[name] = std::move(factory);
}

void Nib::removeAllNibs() {
  auto& registry = scenes();
  std::lock_guard lock(registry.mutex);
  registry.nibs.clear();
}

std::shared_ptr<View> Nib::instantiate(const std::string& name) {
  Factory factory;
  {
    auto& registry = scenes();
    std::lock_guard lock(registry.mutex);
    auto it = registry.nibs.find(name);
    if (it == registry.nibs.end()) return nullptr;
    factory = it->second;
  }
  auto view = factory ? factory() : nullptr;
  // awakeFromNib runs only on views made here, after the factory returns and outside the lock.
  if (view) view->awakeFromNib();
  return view;
}

}  // namespace tarvik::platform
