#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tarvik/platform/Geometry.h"
#include "tarvik/platform/View.h"

namespace tarvik::platform {

enum class ModalPresentationStyle { fullScreen, formSheet, popover };

// A screen's controller: owns a view that it makes on first use, presents other controllers modally
// (one at a time) and contains child controllers.
//
// Presentation goes through the top of the containment tree, as on the platform: a child screen that
// presents an alert has its root container present it, and a child's presentedViewController() is what
// that container presents.
//
// Child containment follows the platform's order: addChild() calls the child's willMove(parent); the
// caller adds the child's view and then calls didMove(parent). Before removeFromParent() the caller calls
// willMove(nullptr) and removes the view; removeFromParent() calls didMove(nullptr).
//
// Appearance reaches children: when a controller appears or disappears, so do its children (after it,
// in child order). A child added to a parent that is on screen appears with it (will-appear at once,
// did-appear at once when the parent has appeared, else with the parent); a child removed from a parent
// on screen disappears (will-disappear before it leaves, did-disappear after).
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

  ModalPresentationStyle modalPresentationStyle = ModalPresentationStyle::fullScreen;

  // Presents `controller` modally. Ignored (with a printed warning) while this controller already
  // presents one or a transition runs. The completion runs on the main queue when the transition ends.
  void present(const std::shared_ptr<ViewController>& controller, bool animated, Completion completion = {});
  // Dismisses what this controller presents or, when it presents nothing, this controller itself.
  void dismiss(bool animated, Completion completion = {});
  [[nodiscard]] std::shared_ptr<ViewController> presentedViewController() const;
  [[nodiscard]] std::shared_ptr<ViewController> presentingViewController() const {
    return presenting_.lock();
  }
  // A presentation or dismissal of this controller's is under way.
  [[nodiscard]] bool isTransitioning() const { return transitioning_; }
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
  // The screen is about to take a new size (a rotation). By default it tells its children.
  virtual void viewWillTransition(Size size);
  virtual void didReceiveMemoryWarning() {}
  // The end of the responder chain of its view's touches; by default passed to the superview of its view.
  virtual void touchesBegan();

  // Where the controller stands in its appearance: on screen from will-appear until will-disappear.
  enum class AppearanceState { disappeared, appearing, appeared, disappearing };
  [[nodiscard]] AppearanceState appearanceState() const { return appearanceState_; }

  // The name used for storyboard identifiers and describe().
  [[nodiscard]] virtual std::string className() const { return "ViewController"; }

 protected:
  void setView(std::shared_ptr<View> view);

 private:
  // The controller that presents for this one: the top of its containment tree.
  [[nodiscard]] std::shared_ptr<ViewController> presentationContext();
  [[nodiscard]] std::shared_ptr<const ViewController> presentationContext() const;

  std::shared_ptr<View> view_;
  std::shared_ptr<ViewController> presented_;
  std::weak_ptr<ViewController> presenting_;
  bool transitioning_ = false;
  // Runs the will- or did- callback of an appearance change on this controller, then on its children.
  void beginAppearance(bool appearing, bool animated);
  void endAppearance(bool animated);

  std::vector<std::shared_ptr<ViewController>> children_;
  std::weak_ptr<ViewController> parent_;
  AppearanceState appearanceState_ = AppearanceState::disappeared;
};

}  // namespace tarvik::platform
