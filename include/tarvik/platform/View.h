#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tarvik/platform/Action.h"
#include "tarvik/platform/Color.h"
#include "tarvik/platform/Geometry.h"
#include "tarvik/platform/Layer.h"
#include "tarvik/platform/LayoutConstraint.h"

namespace tarvik::platform {

class ViewController;

enum class ContentMode { scaleToFill, scaleAspectFit, scaleAspectFill, center };

// A rectangle on screen with the state the library sets on it. There are no pixels: the tree of views is
// what a test, a driver or describe() reads.
//
// What the screens use of a view, and so what is here:
//  - frame, bounds, hidden, alpha, background and tint colours, tag, user interaction, content mode,
//    clipping, and the layer's corners, border and shadow;
//  - the subview tree (add, insert, remove, bring to front) and a layout pass;
//  - awakeFromNib(), run once by Nib loading after the view's outlets are connected;
//  - tap recognisers (a tap on a container view runs an action), touchesBegan() passed up the responder
//    chain (view, superview, ..., the controller whose root view it is), endEditing() of the subtree;
//  - named constraint constants and the fitting height that automatic table rows read;
//  - animations: the end state applies at once, the completion runs after the duration on the main queue.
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
  std::optional<Color> tintColor;
  int tag = 0;
  bool userInteractionEnabled = true;
  bool clipsToBounds = false;
  ContentMode contentMode = ContentMode::scaleToFill;
  Layer layer;

  void addSubview(const std::shared_ptr<View>& view);
  void insertSubview(const std::shared_ptr<View>& view, std::size_t index);
  void removeFromSuperview();
  void bringSubviewToFront(const std::shared_ptr<View>& view);
  [[nodiscard]] const std::vector<std::shared_ptr<View>>& subviews() const { return subviews_; }
  [[nodiscard]] std::shared_ptr<View> superview() const { return superview_.lock(); }
  [[nodiscard]] bool isDescendant(const View& ancestor) const;
  // Hidden itself or inside a hidden ancestor.
  [[nodiscard]] bool isEffectivelyHidden() const;
  // The top of the tree this view belongs to (itself when it has no superview).
  [[nodiscard]] std::shared_ptr<View> rootView();

  // Layout: a view lays out its subviews when asked.
  void setNeedsLayout() { needsLayout_ = true; }
  void layoutIfNeeded();
  virtual void layoutSubviews() {}
  // The height the view needs for its content; an automatic table row takes its cell's. By default the
  // view's own height.
  [[nodiscard]] virtual double fittingHeight() const { return frame_.height(); }

  // Nib loading calls this once the view and its outlets exist.
  virtual void awakeFromNib() {}

  // Tap recognisers: a person's tap on the view runs each action, in the order added.
  void addTapRecognizer(std::function<void()> action);
  template <class T>
  void addTapRecognizer(T* target, void (T::*method)()) {
    addTapRecognizer(weakAction(target, method));
  }
  [[nodiscard]] std::size_t tapRecognizerCount() const { return tapActions_.size(); }
  // What a recognised tap does (drivers call this after checking that the view can be tapped).
  virtual void handleTap();

  // Touches travel up the responder chain until a responder handles them; by default a view passes them
  // to the controller it is the root view of, else to its superview.
  virtual void touchesBegan();
  // The controller whose root view this is.
  [[nodiscard]] std::shared_ptr<ViewController> owningController() const { return owner_.lock(); }
  void setOwningController(std::weak_ptr<ViewController> controller) { owner_ = std::move(controller); }

  // Text input: one first responder at most in a tree of views.
  [[nodiscard]] virtual bool canBecomeFirstResponder() const { return false; }
  virtual bool becomeFirstResponder() { return false; }
  // `force`: ends editing even when the delegate would rather keep it.
  virtual bool resignFirstResponder(bool /*force*/ = false) { return true; }
  [[nodiscard]] virtual bool isFirstResponder() const { return false; }
  // The first responder in this view's subtree, if any.
  [[nodiscard]] std::shared_ptr<View> findFirstResponder();
  // Makes the first responder of the subtree resign. True when none is left.
  bool endEditing(bool force);

  // Named constraint constants, owned by the view.
  std::shared_ptr<LayoutConstraint> addConstraint(std::string identifier, double constant,
                                                  double priority = LayoutConstraint::kRequired);
  [[nodiscard]] std::shared_ptr<LayoutConstraint> constraint(const std::string& identifier) const;

  // Animations have no frames: `animations` runs at once, `completion` (with true) after `duration`
  // seconds on the main queue.
  static void animate(double duration, const std::function<void()>& animations,
                      std::function<void(bool)> completion = {});
  static void performWithoutAnimation(const std::function<void()>& changes) { changes(); }

  // The name describe() prints for this kind of view, and the state it prints after it.
  [[nodiscard]] virtual std::string kindName() const { return "View"; }
  [[nodiscard]] virtual std::string describeState() const { return {}; }

 protected:
  // Reorders the subviews (a stable sort) without adding or removing any.
  void orderSubviews(const std::function<bool(const View&, const View&)>& before);

 private:
  Rect frame_;
  bool needsLayout_ = true;
  std::vector<std::shared_ptr<View>> subviews_;
  std::weak_ptr<View> superview_;
  std::weak_ptr<ViewController> owner_;
  std::vector<std::function<void()>> tapActions_;
  std::vector<std::shared_ptr<LayoutConstraint>> constraints_;
};

}  // namespace tarvik::platform
