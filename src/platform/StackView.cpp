/*
 * Lays arranged views out top to bottom, each at full width and its fitting height, with spacing
 * only between visible ones. Arranged views are held weakly and count only while this stack is
 * still their superview.
 */
#include "tarvik/platform/StackView.h"

#include <algorithm>

namespace tarvik::platform {

void StackView::addArrangedSubview(const std::shared_ptr<View>& view) {
  if (!view) return;
  // Removing first means adding a view again moves it to the end instead of listing it twice.
  removeArrangedSubview(view);
  arranged_.push_back(view);
  addSubview(view);
  setNeedsLayout();
}

void StackView::removeArrangedSubview(const std::shared_ptr<View>& view) {
  arranged_.erase(std::remove_if(arranged_.begin(), arranged_.end(),
                                 [&](const auto& weak) { return weak.lock() == view; }),
                  arranged_.end());
  setNeedsLayout();
}

std::vector<std::shared_ptr<View>> StackView::arrangedSubviews() const {
  std::vector<std::shared_ptr<View>> out;
  for (const auto& weak : arranged_) {
    // Only views still inside the stack are arranged.
    if (auto view = weak.lock(); view && view->superview().get() == this) out.push_back(view);
  }
  return out;
}

void StackView::layoutSubviews() {
  double y = 0;
  bool first = true;
  for (const auto& view : arrangedSubviews()) {
    // Hidden views take neither space nor spacing.
    if (view->hidden) continue;
    if (!first) y += spacing;
    first = false;
    const double height = view->fittingHeight();
    view->setFrame(Rect(0, y, frame().width(), height));
    y += height;
  }
}

double StackView::fittingHeight() const {
  double height = 0;
  int shown = 0;
  for (const auto& view : arrangedSubviews()) {
    if (view->hidden) continue;
    height += view->fittingHeight();
    ++shown;
  }
  // Three visible views of 20, 30 and 40 with spacing 8 give 90 plus 16, which is 106.
  return shown > 1 ? height + spacing * (shown - 1) : height;
}

}  // namespace tarvik::platform
