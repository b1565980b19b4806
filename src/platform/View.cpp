/*
 * Keeps a tree of views. Each view holds its subviews strongly and its superview weakly, so
 * detaching from a parent never frees a view that something else still holds. Structure changes
 * and size changes flag a layout, which layoutIfNeeded runs from the top down. Touches climb to an
 * owning controller or to the superview, while first-responder lookup walks down. animate applies
 * its changes at once and only delays the completion.
 */
#include "tarvik/platform/View.h"

#include <algorithm>

#include "tarvik/platform/MainQueue.h"
#include "tarvik/platform/ViewController.h"

namespace tarvik::platform {

void View::setFrame(Rect frame) {
  // Only a change of size needs layout; moving the view does not.
  if (frame.size != frame_.size) needsLayout_ = true;
  frame_ = frame;
}

void View::addSubview(const std::shared_ptr<View>& view) {
  insertSubview(view, subviews_.size());
}

void View::insertSubview(const std::shared_ptr<View>& view, std::size_t index) {
  if (!view || view.get() == this) return;
  auto keep = view;  // removing it from its old parent must not release it
  // Detaching first also covers a view already under this one: its old slot goes, so it is never
  // listed twice.
  keep->removeFromSuperview();
  // Clamped after the detach: with three subviews, index 10 appends at 3.
  index = std::min(index, subviews_.size());
  subviews_.insert(subviews_.begin() + static_cast<std::ptrdiff_t>(index), keep);
  keep->superview_ = weak_from_this();
  needsLayout_ = true;
}

void View::removeFromSuperview() {
  auto parent = superview_.lock();
  // The link is cleared even when the parent is already gone.
  superview_.reset();
  if (!parent) return;
  auto& siblings = parent->subviews_;
  siblings.erase(
      std::remove_if(siblings.begin(), siblings.end(), [this](const auto& v) { return v.get() == this; }),
      siblings.end());
}

void View::bringSubviewToFront(const std::shared_ptr<View>& view) {
  if (!view || view->superview().get() != this) return;
  // addSubview detaches the view and appends it again as the last subview.
  addSubview(view);
}

bool View::isDescendant(const View& ancestor) const {
  for (auto parent = superview(); parent; parent = parent->superview()) {
    if (parent.get() == &ancestor) return true;
  }
  // A view counts as its own descendant.
  return this == &ancestor;
}

bool View::isEffectivelyHidden() const {
  if (hidden) return true;
  for (auto parent = superview(); parent; parent = parent->superview()) {
    if (parent->hidden) return true;
  }
  return false;
}

std::shared_ptr<View> View::rootView() {
  auto top = shared_from_this();
  while (auto parent = top->superview()) top = parent;
  return top;
}

void View::layoutIfNeeded() {
  auto keep = shared_from_this();
  if (needsLayout_) {
    needsLayout_ = false;
    layoutSubviews();
    needsLayout_ = false;  // what the pass itself changed (subviews it added) needs no second pass
  }
  const auto children = subviews_;  // layout may change the list
  for (const auto& child : children) child->layoutIfNeeded();
}

void View::orderSubviews(const std::function<bool(const View&, const View&)>& before) {
  // stable_sort keeps views that before() finds equal in their current order.
  std::stable_sort(subviews_.begin(), subviews_.end(),
                   [&](const auto& a, const auto& b) { return before(*a, *b); });
}

void View::addTapRecognizer(std::function<void()> action) {
  if (action) tapActions_.push_back(std::move(action));
}

void View::handleTap() {
  auto keep = shared_from_this();
  const auto actions = tapActions_;  // an action may add recognisers or release this view's owner
  for (const auto& action : actions) action();
}

void View::touchesBegan() {
  auto keep = shared_from_this();
  // A view that a controller owns passes the touch to that controller; any other view passes it to
  // its superview.
  if (auto controller = owner_.lock()) {
    controller->touchesBegan();
  } else if (auto parent = superview()) {
    parent->touchesBegan();
  }
}

std::shared_ptr<View> View::findFirstResponder() {
  // Depth first: the view itself, then each subview in order; the first responder found is
  // returned.
  if (isFirstResponder()) return shared_from_this();
  for (const auto& child : subviews_) {
    if (auto found = child->findFirstResponder()) return found;
  }
  return nullptr;
}

bool View::endEditing(bool force) {
  auto responder = findFirstResponder();
  // With no first responder there is nothing to end, which counts as success.
  if (!responder) return true;
  return responder->resignFirstResponder(force);
}

std::shared_ptr<LayoutConstraint> View::addConstraint(std::string identifier, double constant,
                                                      double priority) {
  auto made =
      std::make_shared<LayoutConstraint>(LayoutConstraint{std::move(identifier), constant, priority, true});
  constraints_.push_back(made);
  return made;
}

std::shared_ptr<LayoutConstraint> View::constraint(const std::string& identifier) const {
  for (const auto& c : constraints_) {
    if (c->identifier == identifier) return c;
  }
  return nullptr;
}

void View::animate(double duration, const std::function<void()>& animations,
                   std::function<void(bool)> completion) {
  // Changes are applied at once, with no steps between. Only the completion, always told true,
  // waits `duration` on the main queue; without one, nothing is queued.
  if (animations) animations();
  if (completion) {
    MainQueue::main().asyncAfter(duration, [completion = std::move(completion)] { completion(true); });
  }
}

}  // namespace tarvik::platform
