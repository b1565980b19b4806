#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/View.h"

namespace tarvik::platform {

// A screen's controller: owns a view that it makes on first use, presents other controllers modally
// (one at a time) and contains child controllers.
class ViewController : public std::enable_shared_from_this<ViewController> {
 public:
  using Completion = std::function<void()>;
  // How long an animated transition takes on the main queue's clock.
  static constexpr double kTransitionDuration = 0.3;

  ViewController() = default;
  virtual ~ViewController() = default;
  ViewController(const ViewController&) = delete;
  ViewController& operator=(const ViewController&) = delete;

  // The view, made by loadView() and followed by viewDidLoad() on first use.
  [[nodiscard]] std::shared_ptr<View> view();
  [[nodiscard]] bool isViewLoaded() const { return view_ != nullptr; }

  // Presents `controller` modally. Ignored (with a printed warning) while this controller already
  // presents one or a transition runs. The completion runs on the main queue when the transition ends.
  void present(const std::shared_ptr<ViewController>& controller, bool animated, Completion completion = {});
  // Dismisses what this controller presents or, when it presents nothing, this controller itself.
  void dismiss(bool animated, Completion completion = {});
  [[nodiscard]] std::shared_ptr<ViewController> presentedViewController() const { return presented_; }
  [[nodiscard]] std::shared_ptr<ViewController> presentingViewController() const {
    return presenting_.lock();
  }
  // The controller on top of this one's chain of presentations.
  [[nodiscard]] std::shared_ptr<ViewController> topmostPresented();

  // Child containment.
  void addChild(const std::shared_ptr<ViewController>& child);
  void removeFromParent();
  [[nodiscard]] const std::vector<std::shared_ptr<ViewController>>& children() const { return children_; }
  [[nodiscard]] std::shared_ptr<ViewController> parent() const { return parent_.lock(); }
  virtual void willMove(const std::shared_ptr<ViewController>& /*parent*/) {}
  virtual void didMove(const std::shared_ptr<ViewController>& /*parent*/) {}

  // Lifecycle.
  virtual void loadView();
  virtual void viewDidLoad() {}
  virtual void viewWillAppear(bool /*animated*/) {}
  virtual void viewDidAppear(bool /*animated*/) {}
  virtual void viewWillDisappear(bool /*animated*/) {}
  virtual void viewDidDisappear(bool /*animated*/) {}

  // The name used for storyboard identifiers and describe().
  [[nodiscard]] virtual std::string className() const { return "ViewController"; }

 protected:
  void setView(std::shared_ptr<View> view) { view_ = std::move(view); }

 private:
  std::shared_ptr<View> view_;
  std::shared_ptr<ViewController> presented_;
  std::weak_ptr<ViewController> presenting_;
  bool transitioning_ = false;
  std::vector<std::shared_ptr<ViewController>> children_;
  std::weak_ptr<ViewController> parent_;
};

}  // namespace tarvik::platform
