#pragma once

#include "tarvik/platform/ActivityIndicator.h"
#include "tarvik/platform/View.h"

namespace tarvik::platform {

// A spinner laid over a whole view while work runs. While it is up, a person's taps on that view and on
// everything inside it are ignored (drivers check covers()).
class ProgressOverlay : public View {
 public:
  using View::View;

  // Lays an overlay over `view` (one at most); animated, it fades in.
  static void show(View& view, bool animated);
  // Takes the overlay off `view`, if there is one.
  static void hide(View& view, bool animated);
  [[nodiscard]] static bool isShown(const View& view);
  // Whether an overlay shown on this view or on one of its ancestors lies over it.
  [[nodiscard]] static bool covers(const View& view);

  [[nodiscard]] std::string kindName() const override { return "ProgressOverlay"; }
};

}  // namespace tarvik::platform
