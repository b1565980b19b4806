/*
 * Puts a dimmed overlay holding a spinning indicator over a view. It finds the overlay again by
 * looking for a ProgressOverlay among that view's direct subviews, so show, hide, isShown and
 * covers all agree on which overlay belongs to a view.
 */
#include "tarvik/platform/ProgressOverlay.h"

#include <memory>

namespace tarvik::platform {
namespace {

std::shared_ptr<ProgressOverlay> overlayOn(const View& view) {
  for (const auto& child : view.subviews()) {
    // Only the first direct child that is an overlay is returned.
    if (auto overlay = std::dynamic_pointer_cast<ProgressOverlay>(child)) return overlay;
  }
  return nullptr;
}

constexpr double kFadeDuration = 0.2;

}  // namespace

void ProgressOverlay::show(View& view, bool animated) {
  // Showing twice adds nothing and only raises the existing overlay above its siblings.
  if (auto existing = overlayOn(view)) {
    view.bringSubviewToFront(existing);
    return;
  }
  auto overlay = std::make_shared<ProgressOverlay>(view.bounds());
  overlay->backgroundColor = Color::black().withAlpha(0.3);
  auto spinner = std::make_shared<ActivityIndicator>(Rect(0, 0, 37, 37));
  overlay->addSubview(spinner);
  spinner->startAnimating();
  view.addSubview(overlay);
  if (animated) {
    // The overlay starts clear and fades to full opacity over 0.2 seconds.
    overlay->alpha = 0;
    animate(kFadeDuration, [overlay] { overlay->alpha = 1; });
  }
}

void ProgressOverlay::hide(View& view, bool /*animated*/) {
  // Hidden at once: taps reach the view again as soon as the work is over.
  if (auto overlay = overlayOn(view)) overlay->removeFromSuperview();
}

bool ProgressOverlay::isShown(const View& view) {
  return overlayOn(view) != nullptr;
}

bool ProgressOverlay::covers(const View& view) {
  // Walks from the view up through each superview. The view is covered if any level holds an
  // overlay that does not contain the view itself, so the overlay's own spinner is never covered
  // by it.
  for (std::shared_ptr<const View> level = view.shared_from_this(); level; level = level->superview()) {
    if (auto overlay = overlayOn(*level); overlay && !view.isDescendant(*overlay)) return true;
  }
  return false;
}

}  // namespace tarvik::platform
