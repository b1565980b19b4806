/*
 * Tests AttachmentHandler's shared instance. It covers the "Add a File" action sheet, the
 * photo-library permission check before a picker opens, and handing picked images and movies back
 * through imagePickedBlock and videoPickedBlock. The fixture resets the main queue, photo library,
 * info value and handler around each test. drivers::advance and runUntilIdle move the simulated
 * main queue on, because presentations and handovers happen on later turns. Later tests release
 * the screen early to check that late results and permission answers are dropped.
 */
#include "views/attachments/AttachmentHandler.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "support/ScratchFolder.h"
#include "tarvik/drivers/Drivers.h"
#include "tarvik/platform/AlertController.h"
#include "tarvik/platform/Application.h"
#include "tarvik/platform/Bundle.h"
#include "tarvik/platform/Button.h"
#include "tarvik/platform/MainQueue.h"
#include "tarvik/platform/PhotoLibrary.h"

namespace tarvik::views {
namespace {

using platform::DeviceOrientation;
using platform::ImagePickerController;
using platform::PhotoAuthorizationStatus;

// Expected alert message for photo and video access; errorDescription(video) gives the same text.
const std::string kPhotosText =
    "App does not have access to your photos. To enable access, tap settings and turn on Photo Library "
    "Access.";
const std::string kCameraText =
    "App does not have access to your camera. To enable access, tap settings and turn on Camera.";

// The ask screen: it opens the sheet from its add button and keeps what the callbacks hand it.
class AttachmentHandlerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Starts with an empty main queue and a fresh library, so no tasks or statuses from an earlier
    // test remain.
    platform::MainQueue::main().reset();
    platform::PhotoLibrary::shared().reset();
    // With a usage description set, the sheet offers Photo Library and Video; the first test
    // clears it to see only Cancel.
    platform::Bundle::main().setInfoValue(AttachmentHandler::kPhotoLibraryUsageDescKey,
                                          "To attach screenshots");
    AttachmentHandler::shared().reset();
    savedOrientation_ = platform::Device::current().orientation;
    // The add button sits inside the screen's view, so the sheet's anchor is part of the screen
    // that presents it.
    screen->view()->addSubview(addButton);
  }
  void TearDown() override {
    AttachmentHandler::shared().reset();
    platform::Bundle::main().setInfoValue(AttachmentHandler::kPhotoLibraryUsageDescKey, std::nullopt);
    platform::PhotoLibrary::shared().reset();
    platform::Device::current().orientation = savedOrientation_;
    platform::Application::shared().reset();
    platform::MainQueue::main().reset();
  }

  // Opens the sheet, then installs both callbacks. Each callback holds only a weak pointer to the
  // current received log and adds one line per result. After one turn of the main queue, the sheet
  // is presented.
  void openSheet() {
    auto& handler = AttachmentHandler::shared();
    // The blocks are set after the sheet is shown, so they stand for this opening when a result
    // arrives.
    handler.showAttachmentActionSheet(*screen, addButton);
    std::weak_ptr<std::vector<std::string>> weakLog = received;
    handler.imagePickedBlock = [weakLog](platform::ImagePtr image, std::optional<std::string> name) {
      if (auto log = weakLog.lock())
        log->push_back("image " + (image ? std::string("yes") : "no") + " " + name.value_or("<none>"));
    };
    handler.videoPickedBlock = [weakLog](std::filesystem::path movie, std::optional<std::string> name) {
      if (auto log = weakLog.lock())
        log->push_back("video " + movie.filename().string() + " " + name.value_or("<none>"));
    };
    drivers::advance(1);
  }
  // Taps the named sheet entry, then lets one turn of the main queue run so the next screen or
  // alert can appear.
  void choose(const std::string& entry) {
    ASSERT_TRUE(drivers::tapAlertAction(*screen, entry));
    drivers::advance(1);
  }
  [[nodiscard]] std::shared_ptr<ImagePickerController> picker() const {
    // Null when nothing is presented or when an alert is shown instead of a picker.
    return std::dynamic_pointer_cast<ImagePickerController>(screen->presentedViewController());
  }
  [[nodiscard]] std::shared_ptr<platform::AlertController> alert() const {
    return drivers::presentedAlert(*screen);
  }

  std::shared_ptr<platform::ViewController> screen = std::make_shared<platform::ViewController>();
  std::shared_ptr<platform::Button> addButton = std::make_shared<platform::Button>();
  std::shared_ptr<std::vector<std::string>> received = std::make_shared<std::vector<std::string>>();

 private:
  DeviceOrientation savedOrientation_ = DeviceOrientation::portrait;
};

TEST_F(AttachmentHandlerTest, TheSheetIsAnchoredAtItsButtonAndOffersPhotosOnlyWhenTheAppSaysWhy) {
  openSheet();
  auto sheet = alert();
  ASSERT_NE(sheet, nullptr);
  EXPECT_EQ(sheet->style, platform::AlertStyle::actionSheet);
  EXPECT_EQ(sheet->title, "Add a File");
  EXPECT_EQ(sheet->message, "Choose a filetype to add...");
  // The sheet points at the add button as its source view.
  EXPECT_EQ(sheet->sourceView.lock(), addButton);
  std::vector<std::string> titles;
  for (const auto& action : sheet->actions()) titles.push_back(action.title);
  EXPECT_EQ(titles, (std::vector<std::string>{"Photo Library", "Video", "Cancel"}));
  choose("Cancel");

  platform::Bundle::main().setInfoValue(AttachmentHandler::kPhotoLibraryUsageDescKey, std::nullopt);
  openSheet();
  ASSERT_NE(alert(), nullptr);
  ASSERT_EQ(alert()->actions().size(), 1u);
  EXPECT_EQ(alert()->actions()[0].title, "Cancel");
  EXPECT_EQ(alert()->actions()[0].style, platform::AlertActionStyle::cancel);
}

// One permission path. status is the current value cast to PhotoAuthorizationStatus. answer is
// given only when the case expects the person to be asked. 9 is outside the statuses the names
// use.
struct PermissionCase {
  std::string name;
  int status;                 // what the library reports now
  std::optional<int> answer;  // what the person answers when asked
  std::string entry;
  std::string outcome;  // "photos", "videos" or the alert's message
};

class AttachmentPermissionTest : public AttachmentHandlerTest,
                                 public ::testing::WithParamInterface<PermissionCase> {};

TEST_P(AttachmentPermissionTest, OpensThePickerOnAGrantAndOffersTheSettingsOtherwise) {
  const auto& c = GetParam();
  auto& library = platform::PhotoLibrary::shared();
  library.setAuthorizationStatus(static_cast<PhotoAuthorizationStatus>(c.status));
  if (c.answer) library.setRequestAnswer(static_cast<PhotoAuthorizationStatus>(*c.answer));
  openSheet();
  choose(c.entry);
  // Runs every queued task, so the permission answer, its follow-up and the presentation all
  // finish before checking.
  drivers::runUntilIdle();

  if (c.outcome == "photos" || c.outcome == "videos") {
    auto shown = picker();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->sourceType, platform::ImagePickerSourceType::photoLibrary);
    // Photo Library asks for images only; Video asks for both movie and video types.
    const auto expected = c.outcome == "photos"
                              ? std::vector<std::string>{platform::kUTTypeImage}
                              : std::vector<std::string>{platform::kUTTypeMovie, platform::kUTTypeVideo};
    EXPECT_EQ(shown->mediaTypes, expected);
  } else {
    auto shown = alert();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->message, c.outcome);
    // The denial alert must offer a Settings action.
    ASSERT_TRUE(drivers::tapAlertAction(*screen, "Settings"));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Statuses, AttachmentPermissionTest,
    ::testing::Values(PermissionCase{"AskedAndGranted", 0, 3, "Photo Library", "photos"},
                      PermissionCase{"AskedAndGrantedLimited", 0, 4, "Photo Library", "photos"},
                      PermissionCase{"AskedAndDenied", 0, 2, "Photo Library", kPhotosText},
                      PermissionCase{"AskedAndRestricted", 0, 1, "Video", kPhotosText},
                      PermissionCase{"AskedAndAnUnknownAnswer", 0, 9, "Photo Library", kPhotosText},
                      PermissionCase{"Restricted", 1, std::nullopt, "Photo Library", kPhotosText},
                      PermissionCase{"Denied", 2, std::nullopt, "Video", kPhotosText},
                      PermissionCase{"Authorised", 3, std::nullopt, "Video", "videos"},
                      PermissionCase{"Limited", 4, std::nullopt, "Photo Library", "photos"},
                      PermissionCase{"AnUnknownStatus", 9, std::nullopt, "Photo Library", "photos"}),
    [](const auto& info) { return info.param.name; });

TEST_F(AttachmentHandlerTest, TheCameraIsGatedByThePhotoLibrarysPermission) {
  // The camera is marked as available so the grant path can present a camera picker; it is set
  // back to unavailable before the denied half.
  platform::ImagePickerController::setSourceTypeAvailable(platform::ImagePickerSourceType::camera, true);
  platform::PhotoLibrary::shared().setAuthorizationStatus(PhotoAuthorizationStatus::authorized);
  // Goes straight to the permission check without the sheet, so no result blocks are set.
  AttachmentHandler::shared().authorisationStatus(AttachmentType::camera, *screen);
  drivers::advance(1);
  ASSERT_NE(picker(), nullptr);
  EXPECT_EQ(picker()->sourceType, platform::ImagePickerSourceType::camera);
  screen->dismiss(false);
  drivers::advance(1);
  platform::ImagePickerController::setSourceTypeAvailable(platform::ImagePickerSourceType::camera, false);

  // With the library denied, asking for the camera shows the camera message, not the photos one.
  platform::PhotoLibrary::shared().setAuthorizationStatus(PhotoAuthorizationStatus::denied);
  AttachmentHandler::shared().authorisationStatus(AttachmentType::camera, *screen);
  drivers::advance(1);
  ASSERT_NE(alert(), nullptr);
  EXPECT_EQ(alert()->message, kCameraText);
}

TEST_F(AttachmentHandlerTest, APickedPhotoReachesTheScreenWithItsAssetNameAndTheOrientationComesBack) {
  auto& library = platform::PhotoLibrary::shared();
  library.setAuthorizationStatus(PhotoAuthorizationStatus::authorized);
  library.addAsset("assets-library://1", "IMG_0001.PNG");
  library.addAsset("assets-library://2", std::nullopt);
  // The orientation when the sheet opens is what the handler is expected to restore after the
  // pick.
  platform::Device::current().orientation = DeviceOrientation::landscapeLeft;
  openSheet();
  choose("Photo Library");
  platform::Device::current().orientation = DeviceOrientation::portrait;  // the picker turned the device

  ASSERT_NE(picker(), nullptr);
  // The asset URL picks which library asset's name comes back: the first has a file name, the
  // second has none.
  ASSERT_TRUE(drivers::pickImageData(*picker(), "png bytes", "assets-library://1"));
  EXPECT_TRUE(received->empty());  // handed over on a later turn of the main queue
  drivers::advance(1);
  EXPECT_EQ(*received, std::vector<std::string>{"image yes IMG_0001.PNG"});
  // The pick also dismisses the picker.
  EXPECT_EQ(picker(), nullptr);
  EXPECT_EQ(platform::Device::current().orientation, DeviceOrientation::landscapeLeft);

  openSheet();
  choose("Photo Library");
  ASSERT_TRUE(drivers::pickImageData(*picker(), "png bytes", "assets-library://2"));
  drivers::advance(1);
  EXPECT_EQ(received->back(), "image yes <none>");
}

TEST_F(AttachmentHandlerTest, APickedMovieIsHandedOverAndItsSizeLinePrintsTheRealSize) {
  const support::ScratchFolder dir("attachment");
  const auto movie = dir / "tarvik-attachment-test-clip.mov";
  {
    std::ofstream out(movie, std::ios::binary);
    // 5 × 1024 × 1024 + 512 × 1024 = 5,767,168 bytes, which prints as "5.5 mb" when divided by
    // 1024².
    out << std::string(5 * 1024 * 1024 + 512 * 1024, 'x');  // 5.5 MiB
  }
  platform::PhotoLibrary::shared().setAuthorizationStatus(PhotoAuthorizationStatus::authorized);
  openSheet();
  choose("Video");
  ASSERT_NE(picker(), nullptr);
  ::testing::internal::CaptureStdout();
  ASSERT_TRUE(drivers::pickVideo(*picker(), movie));
  const auto printed = ::testing::internal::GetCapturedStdout();
  drivers::advance(1);
  std::filesystem::remove(movie);

  EXPECT_NE(printed.find("File size before compression: 5.5 mb"), std::string::npos) << printed;
  // Both the path's file name and the name argument are expected to be the movie's file name.
  EXPECT_EQ(*received, std::vector<std::string>{
                           "video tarvik-attachment-test-clip.mov tarvik-attachment-test-clip.mov"});
}

TEST_F(AttachmentHandlerTest, AResultAfterTheScreenIsGoneDoesNothing) {
  auto& library = platform::PhotoLibrary::shared();
  library.setAuthorizationStatus(PhotoAuthorizationStatus::authorized);
  openSheet();
  choose("Photo Library");
  auto shown = picker();
  ASSERT_NE(shown, nullptr);
  std::weak_ptr<platform::ViewController> gone = screen;
  // Releasing the fixture's only strong reference ends the screen, unless the picker or handler
  // holds one too.
  screen.reset();
  EXPECT_TRUE(gone.expired());  // the picker does not keep the screen alive
  ASSERT_TRUE(drivers::pickImageData(*shown, "png bytes", std::nullopt));
  drivers::advance(1);
  // A result arriving after the screen is gone produces no callback.
  EXPECT_TRUE(received->empty());
}

TEST_F(AttachmentHandlerTest, APermissionAnswerAfterTheScreenIsGoneDoesNothing) {
  openSheet();
  choose("Photo Library");  // the person is being asked
  // Choosing Photo Library without a status set leaves one authorization request waiting for an
  // answer.
  ASSERT_EQ(platform::PhotoLibrary::shared().pendingRequestCount(), 1u);
  std::weak_ptr<platform::ViewController> gone = screen;
  screen.reset();
  EXPECT_TRUE(gone.expired());  // the pending request does not keep the screen alive
  platform::PhotoLibrary::shared().answerPendingRequests(PhotoAuthorizationStatus::authorized);
  // Exactly one task runs for the answer and finds the screen gone, so nothing is presented.
  EXPECT_EQ(drivers::runUntilIdle(), 1u);  // the answer reaches the main queue and finds no one
}

TEST_F(AttachmentHandlerTest, TheLatestOpenTakesTheResults) {
  platform::PhotoLibrary::shared().setAuthorizationStatus(PhotoAuthorizationStatus::authorized);
  openSheet();
  choose("Cancel");
  // first keeps the log the earlier opening's blocks point to; the second opening binds its blocks
  // to the new log.
  auto first = received;
  received = std::make_shared<std::vector<std::string>>();
  openSheet();
  choose("Photo Library");
  ASSERT_TRUE(drivers::pickImageData(*picker(), "png bytes", std::nullopt));
  drivers::advance(1);
  // The result goes only to the latest opening; the earlier log stays empty.
  EXPECT_TRUE(first->empty());
  EXPECT_EQ(*received, std::vector<std::string>{"image yes <none>"});
}

TEST(AttachmentTypeTest, RawValuesAndMessages) {
  EXPECT_EQ(attachmentTypeFromRaw("photoLibrary"), AttachmentType::photoLibrary);
  // Raw values match exactly, so a capitalised "Video" is not recognised.
  EXPECT_EQ(attachmentTypeFromRaw("Video"), std::nullopt);
  EXPECT_EQ(rawValue(AttachmentType::camera), "camera");
  EXPECT_EQ(errorDescription(AttachmentType::video), kPhotosText);
}

}  // namespace
}  // namespace tarvik::views
