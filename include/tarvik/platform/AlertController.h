#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tarvik/platform/ViewController.h"

namespace tarvik::platform {

enum class AlertStyle { alert, actionSheet };
enum class AlertActionStyle { defaultStyle, cancel, destructive };

struct AlertAction {
  std::string title;
  AlertActionStyle style = AlertActionStyle::defaultStyle;
  std::function<void()> handler;
};

// An alert or action sheet. Tapping an action dismisses the alert and then runs the action's handler.
class AlertController : public ViewController {
 public:
  AlertController(std::optional<std::string> title, std::optional<std::string> message, AlertStyle style)
      : title(std::move(title)), message(std::move(message)), style(style) {}

  std::optional<std::string> title;
  std::optional<std::string> message;
  AlertStyle style;
  // The view an action sheet points at (its popover anchor on large screens).
  std::weak_ptr<View> sourceView;

  void addAction(AlertAction action) { actions_.push_back(std::move(action)); }
  [[nodiscard]] const std::vector<AlertAction>& actions() const { return actions_; }
  // What a person's tap on the action titled `title` does. False when there is no such action, or while
  // the alert is not on screen (not presented, or its presentation still running).
  bool tapAction(const std::string& title);

  [[nodiscard]] std::string className() const override { return "AlertController"; }

 private:
  std::vector<AlertAction> actions_;
};

}  // namespace tarvik::platform
