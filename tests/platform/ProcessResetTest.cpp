/*
 * Checks that support::resetProcessWideState puts the platform layer's process-wide state back to
 * how a fresh process starts. The test first changes that state: the main queue and its clock,
 * observers, application, device, screen, bundle, fonts, permissions, availability flags,
 * reachability, the captcha provider, the scene and nib registries and the service URL. It then
 * runs the reset once and reads each piece back. Other test files depend on this reset for a
 * zeroed virtual clock, an empty openedURLs list and filled registries.
 */
#include <gtest/gtest.h>

#include "support/ProcessReset.h"
#include "tarvik/TarvikSettings.h"
#include "tarvik/drivers/Drivers.h"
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

namespace tarvik::platform {
namespace {

// Every piece a test may leave behind, changed; then the reset the test main runs between tests.
TEST(ProcessResetTest, EveryProcessWidePieceIsBackAsAFreshProcessHasIt) {
  // The checks after the reset read through this reference, so they test that the same main queue
  // object was cleared in place.
  auto& queue = MainQueue::main();
  int ran = 0;
  // Moves the clock to 5 so the reset has a nonzero time to rewind; the clock must read 0
  // afterwards.
  drivers::advance(5);
  // One immediate block and one due at time 1 are left pending; neither may ever run once the
  // reset has happened.
  queue.async([&] { ++ran; });
  queue.asyncAfter(1, [&] { ++ran; });
  // Turning the virtual clock off makes the reset responsible for turning it back on.
  queue.useVirtualClock(false);
  // The subscription handle stays alive in `keyboard`, so the reset must drop the observer even
  // though its handle still exists.
  Subscription keyboard = NotificationCenter::defaultCenter().addKeyboardObserver(
      KeyboardEvent::willShow, [](const KeyboardNotification&) {});
  Application::shared().open("tel:5550100");
  Device::current().orientation = DeviceOrientation::landscapeLeft;
  // Landscape-sized bounds; the reset must restore 375 by 812.
  Screen::main().bounds = Rect(0, 0, 812, 375);
  Bundle::setMainPath("/nonexistent");
  Bundle::main().setInfoValue("NSPhotoLibraryUsageDescription", "Photos");
  Font::registerFont("HostSans");
  PhotoLibrary::shared().setAuthorizationStatus(PhotoAuthorizationStatus::denied);
  MailComposeViewController::setCanSendMail(true);
  ImagePickerController::setSourceTypeAvailable(ImagePickerSourceType::camera, true);
  ImagePickerController::setSourceTypeAvailable(ImagePickerSourceType::photoLibrary, false);
  Reachability::setCheck([] { return false; });
  // A provider that always succeeds with a token; after the reset, validation must come back
  // without any token.
  CaptchaClient::setProvider([](const CaptchaChallenge&) { return CaptchaResult::success("stale-token"); });
  // Both registries are emptied here, so the later instantiate checks only pass if the reset fills
  // them again.
  Storyboard::removeAllScenes();
  Nib::removeAllNibs();
  TarvikSettings::setServiceBaseURL("http://127.0.0.1:9");

  support::resetProcessWideState();

  EXPECT_EQ(queue.pendingCount(), 0u);
  EXPECT_TRUE(queue.usesVirtualClock());
  EXPECT_EQ(queue.now(), 0);
  // Advancing 2 from the rewound time 0 passes the moment the delayed block was due (1). A `ran`
  // of 0 therefore proves both blocks were dropped, not just pushed back.
  drivers::advance(2);
  EXPECT_EQ(ran, 0);
  EXPECT_EQ(NotificationCenter::defaultCenter().observerCount(KeyboardEvent::willShow), 0u);
  EXPECT_TRUE(Application::shared().openedURLs().empty());
  EXPECT_EQ(Device::current().orientation, DeviceOrientation::portrait);
  EXPECT_EQ(Screen::main().bounds, Rect(0, 0, 375, 812));
  EXPECT_NE(Bundle::main().bundlePath(), "/nonexistent");
  EXPECT_FALSE(Bundle::main().infoValue("NSPhotoLibraryUsageDescription"));
  EXPECT_FALSE(Font::isKnown("HostSans"));
  EXPECT_TRUE(Font::isKnown("HelveticaNeue"));
  EXPECT_EQ(PhotoLibrary::shared().authorizationStatus(), PhotoAuthorizationStatus::notDetermined);
  EXPECT_FALSE(MailComposeViewController::canSendMail());
  EXPECT_FALSE(ImagePickerController::isSourceTypeAvailable(ImagePickerSourceType::camera));
  EXPECT_TRUE(ImagePickerController::isSourceTypeAvailable(ImagePickerSourceType::photoLibrary));
  // The installed check is gone, so isInternetReachable agrees again with what the interfaces
  // report.
  EXPECT_EQ(Reachability::isInternetReachable(), Reachability::interfacesReachInternet());
  EXPECT_EQ(TarvikSettings::serviceBaseURL(), TarvikSettings::kDefaultServiceBaseURL);
  // The library's scenes and nibs are registered again: the flow can start, the overlay can load.
  EXPECT_NE(Storyboard("main").instantiateInitialViewController(), nullptr);
  EXPECT_NE(Nib::instantiate("DropDownView"), nullptr);

  std::optional<CaptchaResult> captcha;
  auto client = CaptchaClient::make("site-key", "https://captcha.example.com");
  auto screen = std::make_shared<View>(Rect(0, 0, 375, 667));
  client->validate(*screen, false, [&](const CaptchaResult& result) { captcha = result; });
  // advance(0) runs anything queued for the current time without moving the clock, so a result
  // delivered through the main queue is in place before it is read.
  drivers::advance(0);
  ASSERT_TRUE(captcha);
  EXPECT_FALSE(captcha->token);  // no provider left: a failure, not the stale provider's answer
}

}  // namespace
}  // namespace tarvik::platform
