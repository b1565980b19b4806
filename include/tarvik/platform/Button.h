#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "tarvik/platform/AttributedString.h"
#include "tarvik/platform/Control.h"
#include "tarvik/platform/Image.h"
#include "tarvik/platform/Label.h"

namespace tarvik::platform {

// A button: a title, an attributed title, an image and a title colour per state, and a title label whose
// font the screens set. A state without its own value shows the normal state's, as on the platform.
// A person's tap (drivers' tap()) sends its touch-up-inside actions.
class Button : public Control {
 public:
  using Control::Control;

  void setTitle(std::optional<std::string> title, ControlState state = ControlState::normal);
  [[nodiscard]] std::optional<std::string> title(ControlState state = ControlState::normal) const;
  void setAttributedTitle(std::optional<AttributedString> title, ControlState state = ControlState::normal);
  [[nodiscard]] std::optional<AttributedString> attributedTitle(
      ControlState state = ControlState::normal) const;
  void setImage(ImagePtr image, ControlState state = ControlState::normal);
  [[nodiscard]] ImagePtr image(ControlState state = ControlState::normal) const;
  void setTitleColor(std::optional<Color> color, ControlState state = ControlState::normal);
  [[nodiscard]] std::optional<Color> titleColor(ControlState state = ControlState::normal) const;

  // What shows now: the attributed title's text when there is one, else the plain title.
  [[nodiscard]] std::optional<std::string> currentTitle() const;
  [[nodiscard]] ImagePtr currentImage() const { return image(state()); }

  // The label that draws the title; the screens set its font.
  [[nodiscard]] const std::shared_ptr<Label>& titleLabel() const { return titleLabel_; }

  [[nodiscard]] std::string kindName() const override { return "Button"; }
  [[nodiscard]] std::string describeState() const override;

 private:
  template <class V>
  static std::optional<V> forState(const std::map<ControlState, V>& values, ControlState state) {
    if (auto it = values.find(state); it != values.end()) return it->second;
    if (auto it = values.find(ControlState::normal); it != values.end()) return it->second;
    return std::nullopt;
  }

  std::map<ControlState, std::string> titles_;
  std::map<ControlState, AttributedString> attributedTitles_;
  std::map<ControlState, ImagePtr> images_;
  std::map<ControlState, Color> titleColors_;
  std::shared_ptr<Label> titleLabel_ = std::make_shared<Label>();
};

}  // namespace tarvik::platform
