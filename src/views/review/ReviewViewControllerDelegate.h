#pragma once

namespace tarvik::views {

// The review screen's owner: closes the flow, or goes on with the question solved or not.
class ReviewViewControllerDelegate {
 public:
  virtual ~ReviewViewControllerDelegate() = default;
  virtual void exitAction() = 0;
  virtual void needHelpAction(bool didSolveQuery) = 0;
};

}  // namespace tarvik::views
