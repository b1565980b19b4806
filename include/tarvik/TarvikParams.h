#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tarvik/Enums.h"
#include "tarvik/FormSettings.h"
#include "tarvik/Persona.h"
#include "tarvik/TarvikSDKError.h"

namespace tarvik {

// What the host hands to the entry object: personas, form settings, environment and support address.
class TarvikParams {
 public:
  TarvikParams() : formSettings(std::make_shared<FormSettings>()) {}
  explicit TarvikParams(std::vector<std::shared_ptr<Persona>> personaOptions)
      : personaOptions(std::move(personaOptions)), formSettings(std::make_shared<FormSettings>()) {}
  TarvikParams(std::vector<std::shared_ptr<Persona>> personaOptions,
               std::shared_ptr<FormSettings> formSettings)
      : personaOptions(std::move(personaOptions)), formSettings(std::move(formSettings)) {}

  std::vector<std::shared_ptr<Persona>> personaOptions;
  std::shared_ptr<FormSettings> formSettings;

  void setEnvironment(bool isDevEnvironment) {
    envMode_ = isDevEnvironment ? EnvironmentMode::Development : EnvironmentMode::Production;
  }
  // Stores a valid address unchanged; prints "Invalid email Id" and throws otherwise.
  void setSupportEmail(const std::string& emailId);
  // The non-throwing form: false, with the error filled in, when the address is refused.
  bool setSupportEmailWithEmailId(const std::string& emailId, PlatformError* error) noexcept;

  [[nodiscard]] EnvironmentMode envMode() const { return envMode_; }
  [[nodiscard]] const std::string& supportEmail() const { return supportEmail_; }

 private:
  EnvironmentMode envMode_ = EnvironmentMode::Production;
  std::string supportEmail_;
};

}  // namespace tarvik
