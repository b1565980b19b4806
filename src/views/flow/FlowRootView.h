#pragma once

#include <functional>

#include "tarvik/platform/View.h"

namespace tarvik::views {

// The root view of a flow scene: places the scene's outlets at every layout pass, as its constraints would.
class FlowRootView : public platform::View {
 public:
  using View::View;
  std::function<void(platform::Rect bounds)> placeSubviews;
  void layoutSubviews() override {
    if (placeSubviews) placeSubviews(bounds());
  }
};

}  // namespace tarvik::views
