#pragma once

#include <memory>
#include <vector>

#include "tarvik/platform/ViewController.h"
#include "tarvik/Enums.h"
#include "tarvik/FormSettings.h"
#include "tarvik/Persona.h"
#include "tarvik/TarvikAppearance.h"
#include "tarvik/TarvikParams.h"
#include "tarvik/TarvikSDKDelegate.h"
#include "tarvik/TarvikSDKError.h"

namespace tarvik {

// The entry object: validates the host's configuration, starts and stops the support flow.
class TarvikSDK {
 public:
  // Throws InvalidParamsError (after printing why) when the persona list is empty, a persona is not valid,
  // or a persona's API key holds a control character other than a tab (it is sent as a header).
  explicit TarvikSDK(const TarvikParams& params);
  // The non-throwing form: nothing, with the error filled in, when the params are refused.
  [[nodiscard]] static std::shared_ptr<TarvikSDK> initWithParams(const TarvikParams& params,
                                                                 PlatformError* error) noexcept;
  ~TarvikSDK();
  TarvikSDK(const TarvikSDK&) = delete;
  TarvikSDK& operator=(const TarvikSDK&) = delete;

  // Presents the flow modally from `viewController` on a later turn of the main queue.
  void startTarvik(const std::shared_ptr<platform::ViewController>& viewController,
                   const std::shared_ptr<TarvikAppearance>& appearance = nullptr);
  // Dismisses the flow this object presented, or cancels a presentation that has not happened yet.
  void stopTarvik();

  std::weak_ptr<TarvikSDKDelegate> delegate;

 private:
  struct Presentation;

  std::vector<std::shared_ptr<Persona>> userTypes_;
  std::shared_ptr<FormSettings> commonOptions_;
  EnvironmentMode envMode_;
  std::weak_ptr<platform::ViewController> viewController_;
  std::shared_ptr<Presentation> presentation_;
};

}  // namespace tarvik
