#include "platform/View.h"

#include <algorithm>

namespace tarvik::platform {

void View::setFrame(Rect frame) {
  if (frame.size != frame_.size) needsLayout_ = true;
  frame_ = frame;
}

void View::addSubview(const std::shared_ptr<View>& view) {
  insertSubview(view, subviews_.size());
}

void View::insertSubview(const std::shared_ptr<View>& view, std::size_t index) {
  if (!view || view.get() == this) return;
  auto keep = view;  // removing it from its old parent must not release it
  keep->removeFromSuperview();
  index = std::min(index, subviews_.size());
  subviews_.insert(subviews_.begin() + static_cast<std::ptrdiff_t>(index), keep);
  keep->superview_ = weak_from_this();
  needsLayout_ = true;
}

void View::removeFromSuperview() {
  auto parent = superview_.lock();
  superview_.reset();
  if (!parent) return;
  auto& siblings = parent->subviews_;
  siblings.erase(
      std::remove_if(siblings.begin(), siblings.end(), [this](const auto& v) { return v.get() == this; }),
      siblings.end());
}

bool View::isDescendant(const View& ancestor) const {
  for (auto parent = superview(); parent; parent = parent->superview()) {
    if (parent.get() == &ancestor) return true;
  }
  return this == &ancestor;
}

bool View::isEffectivelyHidden() const {
  if (hidden) return true;
  for (auto parent = superview(); parent; parent = parent->superview()) {
    if (parent->hidden) return true;
  }
  return false;
}

void View::layoutIfNeeded() {
  if (needsLayout_) {
    needsLayout_ = false;
    layoutSubviews();
  }
  const auto children = subviews_;  // layout may change the list
  for (const auto& child : children) child->layoutIfNeeded();
}

}  // namespace tarvik::platform
