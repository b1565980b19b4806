#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Color.h"
#include "platform/Geometry.h"

namespace tarvik::platform {

// A rectangle on screen with the state the library sets on it. There are no pixels: the tree of views is
// what a test, a driver or describe() reads.
class View : public std::enable_shared_from_this<View> {
 public:
  View() = default;
  explicit View(Rect frame) : frame_(frame) {}
  virtual ~View() = default;
  View(const View&) = delete;
  View& operator=(const View&) = delete;

  [[nodiscard]] const Rect& frame() const { return frame_; }
  void setFrame(Rect frame);
  [[nodiscard]] Rect bounds() const { return Rect(0, 0, frame_.width(), frame_.height()); }

  bool hidden = false;
  double alpha = 1;
  std::optional<Color> backgroundColor;
  int tag = 0;
  bool userInteractionEnabled = true;

  void addSubview(const std::shared_ptr<View>& view);
  void insertSubview(const std::shared_ptr<View>& view, std::size_t index);
  void removeFromSuperview();
  [[nodiscard]] const std::vector<std::shared_ptr<View>>& subviews() const { return subviews_; }
  [[nodiscard]] std::shared_ptr<View> superview() const { return superview_.lock(); }
  [[nodiscard]] bool isDescendant(const View& ancestor) const;
  // Hidden itself or inside a hidden ancestor.
  [[nodiscard]] bool isEffectivelyHidden() const;

  // Layout: a view lays out its subviews when asked.
  void setNeedsLayout() { needsLayout_ = true; }
  void layoutIfNeeded();
  virtual void layoutSubviews() {}

  // The name describe() prints for this kind of view.
  [[nodiscard]] virtual std::string kindName() const { return "View"; }

 private:
  Rect frame_;
  bool needsLayout_ = true;
  std::vector<std::shared_ptr<View>> subviews_;
  std::weak_ptr<View> superview_;
};

}  // namespace tarvik::platform
