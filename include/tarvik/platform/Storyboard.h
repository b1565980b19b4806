#pragma once

#include <functional>
#include <memory>
#include <string>

#include "tarvik/platform/ViewController.h"

namespace tarvik::platform {

// Storyboards are registries of scene factories by name: each request makes a fresh controller.
class Storyboard {
 public:
  using Factory = std::function<std::shared_ptr<ViewController>()>;

  // Registers the scene `identifier` of the storyboard `name`; `initial` marks its initial scene.
  static void registerScene(const std::string& name, const std::string& identifier, Factory factory,
                            bool initial = false);
  // Forgets every scene of every storyboard (a test that starts from a clean registry).
  static void removeAllScenes();

  explicit Storyboard(std::string name) : name_(std::move(name)) {}
  [[nodiscard]] std::shared_ptr<ViewController> instantiateInitialViewController() const;
  [[nodiscard]] std::shared_ptr<ViewController> instantiateViewController(
      const std::string& identifier) const;

 private:
  std::string name_;
};

// Nibs: view factories by name. A factory makes the view with its outlets connected (as decoding a nib
// does); loading then calls the view's awakeFromNib(). Loading an unknown name, or one whose view is of
// another type, yields nothing.
class Nib {
 public:
  using Factory = std::function<std::shared_ptr<View>()>;
  static void registerNib(const std::string& name, Factory factory);
  // Forgets every nib.
  static void removeAllNibs();
  [[nodiscard]] static std::shared_ptr<View> instantiate(const std::string& name);
  template <class T>
  [[nodiscard]] static std::shared_ptr<T> load(const std::string& name) {
    return std::dynamic_pointer_cast<T>(instantiate(name));
  }
};

}  // namespace tarvik::platform
