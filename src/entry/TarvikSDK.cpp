#include "tarvik/TarvikSDK.h"

#include <iostream>

#include "network/HeaderValue.h"
#include "sdk/Constants.h"
#include "tarvik/platform/MainQueue.h"
#include "tarvik/platform/Storyboard.h"
#include "tarvik/platform/Uuid.h"
#include "views/LibraryResources.h"
#include "views/flow/HelperViewController.h"

namespace tarvik {

// One start's presentation: cancelled by a stop that comes before the main queue presents it; afterwards,
// the container that a stop may dismiss.
struct TarvikSDK::Presentation {
  bool cancelled = false;
  std::weak_ptr<platform::ViewController> container;
};

TarvikSDK::TarvikSDK(const TarvikParams& params) : envMode_(params.envMode()) {
  if (params.personaOptions.empty()) {
    std::cout << "personaOptions array is empty" << std::endl;
    throw TarvikSDKError(TarvikSDKError::InvalidParamsError);
  }
  for (const auto& persona : params.personaOptions) {
    if (!persona || !persona->isValid()) {
      std::cout << "personas doesn't contain valid parameters" << std::endl;
      throw TarvikSDKError(TarvikSDKError::InvalidParamsError);
    }
    // The key goes out as a header: a line break in it would add a header of its own, a NUL would cut it.
    if (!network::isSendableHeaderValue(persona->apiKey)) {
      std::cout << "Tarvik: a persona's apiKey holds a line break or another control character; it cannot be "
                   "sent as a header"
                << std::endl;
      throw TarvikSDKError(TarvikSDKError::InvalidParamsError);
    }
  }
  userTypes_ = params.personaOptions;
  commonOptions_ = params.formSettings ? params.formSettings : std::make_shared<FormSettings>();
  // An empty address would wipe one the host set on the form settings directly.
  if (!params.supportEmail().empty()) commonOptions_->supportEmail = params.supportEmail();
  std::cout << "Tarvik: Successfully Initialised" << std::endl;
}

TarvikSDK::~TarvikSDK() = default;

std::shared_ptr<TarvikSDK> TarvikSDK::initWithParams(const TarvikParams& params,
                                                     PlatformError* error) noexcept {
  try {
    return std::make_shared<TarvikSDK>(params);
  } catch (const TarvikSDKError& refused) {
    if (error) *error = PlatformError::from(refused);
  } catch (...) {
  }
  return nullptr;
}

void TarvikSDK::startTarvik(const std::shared_ptr<platform::ViewController>& viewController,
                            const std::shared_ptr<TarvikAppearance>& appearance) {
  viewController_ = viewController;
  views::registerLibraryResources();
  (void)Constants::resourceBundle();  // a missing bundle is reported now, not at the first icon
  auto container = std::dynamic_pointer_cast<views::HelperViewController>(
      platform::Storyboard("main").instantiateInitialViewController());
  if (!container || !viewController) return;
  container->commonOptions = commonOptions_;
  container->envMode = envMode_;
  container->contactDelegate = delegate;
  container->userTypes = userTypes_;
  container->sessionIdentifier = platform::makeUuidString();
  if (appearance) container->appearance = appearance;

  if (presentation_) presentation_->cancelled = true;
  auto presentation = std::make_shared<Presentation>();
  presentation->container = container;
  presentation_ = presentation;
  platform::MainQueue::main().async([presentation, host = viewController, container] {
    if (presentation->cancelled) return;
    host->present(container, true);
  });
}

namespace {

// Dismisses `container` from `host` while it is still presented there. A stop that comes while the
// presentation still animates waits for it to end instead of being dropped.
void dismissWhenSettled(std::weak_ptr<platform::ViewController> weakHost,
                        std::weak_ptr<platform::ViewController> weakContainer) {
  auto host = weakHost.lock();
  auto container = weakContainer.lock();
  if (!host || !container || host->presentedViewController() != container) return;
  if (host->isTransitioning()) {
    platform::MainQueue::main().asyncAfter(
        platform::ViewController::kTransitionDuration,
        [weakHost, weakContainer] { dismissWhenSettled(weakHost, weakContainer); });
    return;
  }
  host->dismiss(true);
}

}  // namespace

void TarvikSDK::stopTarvik() {
  if (viewController_.expired() || !presentation_) return;
  presentation_->cancelled = true;
  // Only the container this object presented, and only while it is still presented from the host.
  dismissWhenSettled(viewController_, presentation_->container);
}

}  // namespace tarvik
