#pragma once

namespace tarvik::views {

// The person's verdict on the found solutions, heard by the root container.
class ReviewViewControllerDelegate {
 public:
  virtual ~ReviewViewControllerDelegate() = default;
  // Leave the flow. The review screen never calls it.
  virtual void exitAction() = 0;
  // true: the question is solved; false: the person wants more help.
  virtual void needHelpAction(bool didSolveQuery) = 0;
};

}  // namespace tarvik::views
