/*
 * Runs a controller's lazily made view, modal presentation and child containment. Presentation and
 * dismissal act on the root of the containment tree, which holds at most one presented controller;
 * that one may present another, and so a chain forms. Each starts a transition that ends on the
 * main queue after kTransitionDuration, or at once when not animated. Appearance callbacks are
 * split between beginAppearance at the start and endAppearance at the end, and both repeat down
 * each controller's children.
 */
#include "tarvik/platform/ViewController.h"

#include <algorithm>
#include <iostream>

#include "tarvik/platform/Device.h"
#include "tarvik/platform/MainQueue.h"

namespace tarvik::platform {

std::shared_ptr<View> ViewController::view() {
  if (!view_) {
    auto keep = weak_from_this().lock();  // a controller outside a shared_ptr still loads its view
    loadView();
    // loadView may leave the view unset; a screen-sized view is set then, so viewDidLoad always
    // finds one.
    if (!view_) setView(std::make_shared<View>(Screen::main().bounds));
    viewDidLoad();
  }
  return view_;
}

void ViewController::loadView() {
  setView(std::make_shared<View>(Screen::main().bounds));
}

void ViewController::setView(std::shared_ptr<View> view) {
  // The old view's owning controller is cleared before the new view takes this one.
  if (view_) view_->setOwningController({});
  view_ = std::move(view);
  if (view_) view_->setOwningController(weak_from_this());
}

std::shared_ptr<ViewController> ViewController::presentationContext() {
  // Climbs parent links to the topmost container.
  auto top = shared_from_this();
  while (auto up = top->parent()) top = up;
  return top;
}

std::shared_ptr<const ViewController> ViewController::presentationContext() const {
  auto top = shared_from_this();
  while (auto up = top->parent()) top = up;
  return top;
}

std::shared_ptr<ViewController> ViewController::presentedViewController() const {
  return presentationContext()->presented_;
}

void ViewController::present(const std::shared_ptr<ViewController>& controller, bool animated,
                             Completion completion) {
  if (!controller) return;
  // A child forwards the call to the root of its containment tree.
  if (auto context = presentationContext(); context.get() != this) {
    context->present(controller, animated, std::move(completion));
    return;
  }
  // Refused while this controller already presents one or a transition runs, or while the
  // controller is still tied to a presenter, whose link is cleared only when a dismissal ends.
  if (presented_ || transitioning_ || controller->presenting_.lock()) {
    std::cout << "Warning: attempt to present " << controller->className() << " on " << className()
              << " while a presentation is in progress" << std::endl;
    return;
  }
  presented_ = controller;
  controller->presenting_ = weak_from_this();
  transitioning_ = true;
  (void)controller->view();
  controller->beginAppearance(true, animated);
  std::weak_ptr<ViewController> weakSelf = weak_from_this();
  // The closure holds the presented controller strongly and this one weakly. If this one is freed
  // meanwhile, the presented controller still ends its appearance and the completion still runs.
  MainQueue::main().asyncAfter(animated ? kTransitionDuration : 0,
                               [weakSelf, controller, animated, completion = std::move(completion)] {
                                 if (auto self = weakSelf.lock()) self->transitioning_ = false;
                                 controller->endAppearance(animated);
                                 if (completion) completion();
                               });
}

void ViewController::dismiss(bool animated, Completion completion) {
  if (auto context = presentationContext(); context.get() != this) {
    context->dismiss(animated, std::move(completion));
    return;
  }
  if (!presented_) {
    // A controller that presents nothing hands the call to its presenter, so a presented
    // controller can dismiss itself.
    if (auto presenter = presenting_.lock()) presenter->dismiss(animated, std::move(completion));
    return;
  }
  if (transitioning_) {
    std::cout << "Warning: attempt to dismiss from " << className() << " while a transition is in progress"
              << std::endl;
    return;
  }
  // Taken out now, so this controller reads as presenting nothing while the dismissal runs.
  auto gone = std::move(presented_);
  presented_.reset();
  // Whatever the dismissed controller presents goes with it.
  for (auto top = gone; top; top = top->presented_) top->beginAppearance(false, animated);
  transitioning_ = true;
  std::weak_ptr<ViewController> weakSelf = weak_from_this();
  MainQueue::main().asyncAfter(animated ? kTransitionDuration : 0,
                               [weakSelf, gone, animated, completion = std::move(completion)] {
                                 if (auto self = weakSelf.lock()) self->transitioning_ = false;
                                 for (auto top = gone; top; top = top->presented_)
                                   top->endAppearance(animated);
                                 // Cleared only here, so present refuses this controller until its
                                 // dismissal has ended.
                                 gone->presenting_.reset();
                                 if (completion) completion();
                               });
}

std::shared_ptr<ViewController> ViewController::topmostPresented() {
  // Starts at the root of the containment tree and follows each presented link to the last.
  auto top = presentationContext();
  while (top->presented_) top = top->presented_;
  return top;
}

void ViewController::addChild(const std::shared_ptr<ViewController>& child) {
  if (!child || child.get() == this) return;
  // Leaves its old parent first, with disappearance callbacks if it was on screen there.
  child->removeFromParent();
  child->willMove(shared_from_this());
  children_.push_back(child);
  child->parent_ = weak_from_this();
  // A child added while this controller is appearing starts appearing too. One added after the
  // appearance ended also finishes at once, without animation. Otherwise the child waits for this
  // controller's next appearance pass.
  if (appearanceState_ == AppearanceState::appearing || appearanceState_ == AppearanceState::appeared) {
    (void)child->view();
    child->beginAppearance(true, false);
    if (appearanceState_ == AppearanceState::appeared) child->endAppearance(false);
  }
}

void ViewController::beginAppearance(bool appearing, bool animated) {
  auto keep = shared_from_this();
  appearanceState_ = appearing ? AppearanceState::appearing : AppearanceState::disappearing;
  if (appearing) {
    viewWillAppear(animated);
  } else {
    viewWillDisappear(animated);
  }
  // Walked over a copy, since a callback may add or remove children.
  const auto children = children_;
  for (const auto& child : children) child->beginAppearance(appearing, animated);
}

void ViewController::endAppearance(bool animated) {
  auto keep = shared_from_this();
  if (appearanceState_ == AppearanceState::appearing) {
    appearanceState_ = AppearanceState::appeared;
    viewDidAppear(animated);
  } else if (appearanceState_ == AppearanceState::disappearing) {
    appearanceState_ = AppearanceState::disappeared;
    viewDidDisappear(animated);
  } else {
    // Only a begun transition ends. A second call, or a call with no begin, changes nothing and
    // does not reach the children.
    return;
  }
  const auto children = children_;
  for (const auto& child : children) child->endAppearance(animated);
}

void ViewController::removeFromParent() {
  auto parent = parent_.lock();
  if (!parent) return;
  auto keep = shared_from_this();
  const bool onScreen =
      appearanceState_ == AppearanceState::appearing || appearanceState_ == AppearanceState::appeared;
  // An on-screen child disappears around the removal: the will-callbacks run while it is still a
  // child, the did-callbacks after.
  if (onScreen) beginAppearance(false, false);
  auto& siblings = parent->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), keep), siblings.end());
  parent_.reset();
  if (onScreen) endAppearance(false);
  didMove(nullptr);
}

void ViewController::viewWillTransition(Size size) {
  auto keep = shared_from_this();
  const auto children = children_;
  // Children first, then the presented controller, which passes it down its own chain.
  for (const auto& child : children) child->viewWillTransition(size);
  if (auto presented = presented_) presented->viewWillTransition(size);
}

void ViewController::touchesBegan() {
  if (!view_) return;
  // Skips the view, which would hand the touch straight back to this controller, and passes it to
  // the view's superview.
  if (auto parent = view_->superview()) parent->touchesBegan();
}

}  // namespace tarvik::platform
