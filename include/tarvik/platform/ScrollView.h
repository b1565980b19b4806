#pragma once

#include <memory>

#include "tarvik/platform/View.h"

namespace tarvik::platform {

class ScrollView;

// What a scroll view tells its delegate. Only a person's drag scrolls with callbacks: offsets set in
// code, reloads and scroll-to-row requests move the content silently, so "the user scrolled" is never
// reported for a scroll the user did not make.
class ScrollViewDelegate {
 public:
  virtual ~ScrollViewDelegate() = default;
  virtual void scrollViewWillBeginDragging(ScrollView& /*scrollView*/) {}
  virtual void scrollViewDidScroll(ScrollView& /*scrollView*/) {}
  virtual void scrollViewDidEndDragging(ScrollView& /*scrollView*/, bool /*willDecelerate*/) {}
};

class ScrollView : public View {
 public:
  using View::View;

  [[nodiscard]] Point contentOffset() const { return contentOffset_; }
  void setContentOffset(Point offset, bool /*animated*/ = false) { contentOffset_ = offset; }
  EdgeInsets contentInset;
  EdgeInsets scrollIndicatorInsets;
  Size contentSize;
  bool isScrollEnabled = true;

  // A person's drag by `delta`: will-begin-dragging, did-scroll, did-end-dragging. Ignored while
  // scrolling is off. Returns whether it scrolled.
  bool drag(Point delta);

  // The delegate that hears of drags; each kind of scroll view keeps its own typed delegate.
  [[nodiscard]] virtual std::shared_ptr<ScrollViewDelegate> scrollViewDelegate() const {
    return delegate.lock();
  }
  std::weak_ptr<ScrollViewDelegate> delegate;

  [[nodiscard]] std::string kindName() const override { return "ScrollView"; }

 private:
  Point contentOffset_;
};

}  // namespace tarvik::platform
