#pragma once

#include "tarvik/platform/View.h"

namespace tarvik::platform {

// A spinner. While stopped it hides itself when `hidesWhenStopped` is set.
class ActivityIndicator : public View {
 public:
  using View::View;

  bool hidesWhenStopped = true;
  void startAnimating();
  void stopAnimating();
  [[nodiscard]] bool isAnimating() const { return animating_; }

  [[nodiscard]] std::string kindName() const override { return "ActivityIndicator"; }
  [[nodiscard]] std::string describeState() const override { return animating_ ? "spinning" : "stopped"; }

 private:
  bool animating_ = false;
};

}  // namespace tarvik::platform
