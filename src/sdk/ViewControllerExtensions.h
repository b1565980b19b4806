#pragma once

#include <functional>
#include <string>

#include "tarvik/platform/ViewController.h"

namespace tarvik {

// Whether the device is upright, falling back on the shape of the controller's view when it lies flat.
[[nodiscard]] bool isPortrait(platform::ViewController& controller);
// An alert with one "Ok" action, whose tap runs the completion.
void showAlert(platform::ViewController& controller, const std::string& title, const std::string& message,
               std::function<void()> completion = {});
// An alert that offers to open the app's settings page, or to cancel.
void addAlertForSettings(platform::ViewController& controller, const std::string& message);

}  // namespace tarvik
