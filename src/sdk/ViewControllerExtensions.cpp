/*
 * Small helpers on a view controller: a portrait check made from the view's frame, and two alerts.
 * Each alert is built as a shared alert controller, given its actions, then presented with
 * animation. The settings alert opens the platform's settings URL only when the application says
 * it can, and it logs whether opening succeeded.
 */
#include "sdk/ViewControllerExtensions.h"

#include <iostream>
#include <memory>

#include "tarvik/platform/AlertController.h"
#include "tarvik/platform/Application.h"
#include "sdk/Constants.h"
#include "sdk/Orientation.h"

namespace tarvik {

using platform::AlertAction;
using platform::AlertController;
using platform::AlertStyle;

bool isPortrait(platform::ViewController& controller) {
  // The answer comes from the view's frame alone, which is passed to isPortraitOrientation.
  return isPortraitOrientation(controller.view()->frame());
}

void showAlert(platform::ViewController& controller, const std::string& title, const std::string& message,
               std::function<void()> completion) {
  auto alert = std::make_shared<AlertController>(title, message, AlertStyle::alert);
  alert->addAction(
      AlertAction{Constants::ok(), platform::AlertActionStyle::defaultStyle, std::move(completion)});
  controller.present(alert, true, [] {});
}

void addAlertForSettings(platform::ViewController& controller, const std::string& message) {
  auto alert = std::make_shared<AlertController>(std::string(), message, AlertStyle::alert);
  alert->addAction(AlertAction{Constants::settings(), platform::AlertActionStyle::defaultStyle, [] {
                                 auto& application = platform::Application::shared();
                                 const std::string url = platform::Application::kOpenSettingsURLString;
                                 // When the URL cannot be opened, the tap does nothing more and
                                 // nothing is logged.
                                 if (!application.canOpenURL(url)) return;
                                 application.open(url, [](bool success) {
                                   std::cout << "Settings opened: " << (success ? "true" : "false")
                                             << std::endl;
                                 });
                               }});
  // Cancel carries no handler.
  alert->addAction(AlertAction{Constants::cancel(), platform::AlertActionStyle::defaultStyle, nullptr});
  controller.present(alert, true);
}

}  // namespace tarvik
