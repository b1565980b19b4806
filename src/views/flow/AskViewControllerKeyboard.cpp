/*
 * Moves the bottom bar and the form's insets with the keyboard. In portrait the bar moves up by
 * the keyboard's height, so the table's inset covers the keyboard, the bar and the margin. In
 * landscape the bar stays put and only the keyboard and the margin are added. keyboardWillHide
 * puts the bar back and leaves the bar's height as the inset.
 */
#include "sdk/ViewControllerExtensions.h"
#include "views/flow/AskViewController.h"

namespace tarvik::views {

void AskViewController::keyboardWillShow(const platform::KeyboardNotification& notification) {
  // Where the keyboard ends up is what covers the form; its begin frame may lie off screen.
  if (!notification.frameEnd) return;
  auto keep = shared_from_this();
  const double keyboardHeight = notification.frameEnd->height();
  if (isPortrait(*this)) {
    bottomContainerViewBottomConstraint->constant = keyboardHeight;
    // For example, a keyboard of 300, a bar of 60 and a margin of 10 give an inset of 370.
    searchFormTableView->contentInset.bottom =
        keyboardHeight + bottomContainerView->bounds().height() + keyboardMargin;
  } else {
    searchFormTableView->contentInset.bottom = keyboardHeight + keyboardMargin;
  }
  searchFormTableView->scrollIndicatorInsets.bottom = keyboardHeight + keyboardMargin;
  view()->setNeedsLayout();
  view()->layoutIfNeeded();
}

void AskViewController::keyboardWillHide(const platform::KeyboardNotification& /*notification*/) {
  auto keep = shared_from_this();
  bottomContainerViewBottomConstraint->constant = 0;
  const double barHeight = bottomContainerView->bounds().height();
  searchFormTableView->contentInset.bottom = barHeight;
  searchFormTableView->scrollIndicatorInsets.bottom = barHeight;
  view()->setNeedsLayout();
  view()->layoutIfNeeded();
}

}  // namespace tarvik::views
