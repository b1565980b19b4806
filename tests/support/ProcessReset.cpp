/*
 * Puts each process-wide singleton, registry and setting that the tests touch back to the state a
 * fresh process gives it. Each piece is reset by its own call, and no state is carried between the
 * calls. Tests depend only on calling it before and after each test.
 */
#include "support/ProcessReset.h"

#include "network/AnalyticsManager.h"
#include "tarvik/TarvikSettings.h"
#include "tarvik/platform/Application.h"
#include "tarvik/platform/Bundle.h"
#include "tarvik/platform/CaptchaClient.h"
#include "tarvik/platform/Device.h"
#include "tarvik/platform/Font.h"
#include "tarvik/platform/ImagePickerController.h"
#include "tarvik/platform/MailComposeViewController.h"
#include "tarvik/platform/MainQueue.h"
#include "tarvik/platform/NotificationCenter.h"
#include "tarvik/platform/PhotoLibrary.h"
#include "tarvik/platform/Reachability.h"
#include "tarvik/platform/Storyboard.h"
#include "views/LibraryResources.h"
#include "views/attachments/AttachmentHandler.h"

namespace tarvik::support {

void resetProcessWideState() {
  auto& queue = platform::MainQueue::main();
  // The queue's pending work is dropped first, so no block left by the previous test runs against
  // state that the steps below have just put back.
  queue.reset();
  queue.useVirtualClock(true);  // tests move time themselves
  platform::NotificationCenter::defaultCenter().removeAllObservers();
  platform::Application::shared().reset();
  platform::Device::current().orientation = platform::Device::kInitialOrientation;
  platform::Screen::main().bounds = platform::Screen::kInitialBounds;
  platform::Bundle::resetMain();
  platform::Font::resetRegisteredFonts();
  platform::PhotoLibrary::shared().reset();
  platform::MailComposeViewController::setCanSendMail(false);
  // Availability is set per source type: the photo library on and the camera off, so a test that
  // needs the camera must turn it on itself.
  platform::ImagePickerController::setSourceTypeAvailable(platform::ImagePickerSourceType::photoLibrary,
                                                          true);
  platform::ImagePickerController::setSourceTypeAvailable(platform::ImagePickerSourceType::camera, false);
  platform::Reachability::setCheck(nullptr);
  platform::CaptchaClient::setProvider(nullptr);
  // Every scene and nib is removed before the library registers its own resources again, so scenes
  // a test added are gone while the library's own stay registered.
  platform::Storyboard::removeAllScenes();
  platform::Nib::removeAllNibs();
  views::registerLibraryResources();
  views::AttachmentHandler::shared().reset();
  TarvikSettings::reset();
  network::AnalyticsManager::resetQueryId();
}

}  // namespace tarvik::support
