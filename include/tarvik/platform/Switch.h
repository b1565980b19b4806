#pragma once

#include "tarvik/platform/Control.h"

namespace tarvik::platform {

// An on/off control. Setting it in code sends nothing; a person's toggle (drivers' toggle()) flips it and
// sends its value-changed actions.
class Switch : public Control {
 public:
  using Control::Control;

  [[nodiscard]] bool isOn() const { return on_; }
  void setOn(bool on, bool /*animated*/ = false) { on_ = on; }

  [[nodiscard]] std::string kindName() const override { return "Switch"; }
  [[nodiscard]] std::string describeState() const override;

 private:
  bool on_ = false;
};

}  // namespace tarvik::platform
