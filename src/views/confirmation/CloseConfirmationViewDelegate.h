#pragma once

namespace tarvik::views {

// The end of the flow: Done or the end of the countdown, or the way back to the solutions. The overlay
// reports one of them, once.
class CloseConfirmationViewDelegate {
 public:
  virtual ~CloseConfirmationViewDelegate() = default;
  virtual void doneBtnAction() = 0;
  virtual void backToSolutionsAction() = 0;
};

}  // namespace tarvik::views
