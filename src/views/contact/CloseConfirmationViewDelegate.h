#pragma once

namespace tarvik::views {

// The closing confirmation's owner: Done (or the countdown's end), and the back link.
class CloseConfirmationViewDelegate {
 public:
  virtual ~CloseConfirmationViewDelegate() = default;
  virtual void doneBtnAction() = 0;
  virtual void backToSolutionsAction() = 0;
};

}  // namespace tarvik::views
