#pragma once

#include <functional>
#include <map>
#include <vector>

#include "tarvik/platform/View.h"

namespace tarvik::platform {

enum class ControlEvent { touchUpInside, valueChanged, editingDidBegin, editingChanged, editingDidEnd };
enum class ControlState { normal, highlighted, disabled, selected };

// A view that sends actions for events: a button's tap, a switch's change, a field's edits.
class Control : public View {
 public:
  using View::View;

  [[nodiscard]] bool isEnabled() const { return enabled_; }
  virtual void setEnabled(bool enabled) { enabled_ = enabled; }
  [[nodiscard]] bool isSelected() const { return selected_; }
  virtual void setSelected(bool selected) { selected_ = selected; }
  // The state whose title, image and colour show: disabled, else selected, else normal.
  [[nodiscard]] ControlState state() const;

  void addAction(ControlEvent event, std::function<void()> action);
  template <class T>
  void addTarget(T* target, void (T::*method)(), ControlEvent event) {
    addAction(event, weakAction(target, method));
  }
  [[nodiscard]] std::size_t actionCount(ControlEvent event) const;
  // Runs the actions of `event` in the order added. Actions may release the control's owner.
  void sendActions(ControlEvent event);

  // A tap on a control is its touch-up-inside event.
  void handleTap() override;

 private:
  bool enabled_ = true;
  bool selected_ = false;
  std::map<ControlEvent, std::vector<std::function<void()>>> actions_;
};

}  // namespace tarvik::platform
