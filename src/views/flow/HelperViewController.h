#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tarvik/Enums.h"
#include "tarvik/FormSettings.h"
#include "tarvik/Persona.h"
#include "tarvik/TarvikAppearance.h"
#include "tarvik/TarvikSDKDelegate.h"
#include "tarvik/platform/ViewController.h"

namespace tarvik::views {

// The root container of the support flow: the initial scene of the storyboard "main". Its properties are
// set before its view loads and read from then on.
class HelperViewController : public platform::ViewController {
 public:
  std::shared_ptr<FormSettings> commonOptions = std::make_shared<FormSettings>();
  EnvironmentMode envMode = EnvironmentMode::Development;
  std::weak_ptr<TarvikSDKDelegate> contactDelegate;
  std::vector<std::shared_ptr<Persona>> userTypes;
  std::optional<std::string> sessionIdentifier;
  std::shared_ptr<TarvikAppearance> appearance = std::make_shared<TarvikAppearance>();

  [[nodiscard]] std::string className() const override { return "HelperViewController"; }
};

}  // namespace tarvik::views
