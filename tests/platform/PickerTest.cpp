/*
 * Tests the picker parts of the platform. ImagePickerController hands back images and movies
 * through drivers, PhotoLibrary resolves assets and answers authorization requests, and image
 * sources are a class-wide setting. A DocumentMenuViewController hands over a document picker
 * whose choice goes to that picker's own delegate. Receiver implements all three delegate
 * protocols and records what each one is given. The fixture points a new picker at Receiver and
 * writes input files into a scratch folder.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "support/ScratchFolder.h"
#include "tarvik/drivers/Drivers.h"
#include "tarvik/platform/DocumentPicker.h"
#include "tarvik/platform/ImagePickerController.h"
#include "tarvik/platform/MainQueue.h"
#include "tarvik/platform/PhotoLibrary.h"

namespace tarvik::platform {
namespace {

// The 8-byte PNG signature and 8 more bytes; the length argument takes all 16. pngData must return
// them unchanged.
const std::string kPng("\x89PNG\r\n\x1a\n-pixels-", 16);

struct Receiver : ImagePickerControllerDelegate, DocumentPickerDelegate, DocumentMenuDelegate {
  std::vector<PickedMediaInfo> picked;
  std::vector<std::string> documents;
  std::shared_ptr<DocumentPickerViewController> handedPicker;
  // Each call adds one entry, so a test checks both how many results came and what they hold.
  void imagePickerDidFinishPicking(ImagePickerController&, const PickedMediaInfo& info) override {
    picked.push_back(info);
  }
  void documentPickerDidPick(DocumentPickerViewController&, const std::string& url) override {
    documents.push_back(url);
  }
  void documentMenuDidPickDocumentPicker(
      DocumentMenuViewController&, const std::shared_ptr<DocumentPickerViewController>& picker) override {
    handedPicker = picker;
  }
};

class PickerTest : public ::testing::Test {
 protected:
  void SetUp() override { picker->delegate = receiver; }
  // The temporary ofstream is closed at the end of the statement, so the file is complete before
  // its path is returned.
  std::filesystem::path writeFile(const std::string& name, const std::string& bytes) {
    std::ofstream(dir / name, std::ios::binary) << bytes;
    return dir / name;
  }
  support::ScratchFolder dir{"picker"};
  std::shared_ptr<Receiver> receiver = std::make_shared<Receiver>();
  std::shared_ptr<ImagePickerController> picker = std::make_shared<ImagePickerController>();
};

TEST_F(PickerTest, APhotoReadFromDiskIsHandedBackWithItsReference) {
  PhotoLibrary::shared().addAsset("assets-library://1", "IMG_0001.JPG");
  // The driver reads the file and returns true when it can. The reference URL given here resolves
  // to the filename registered with the library just above.
  ASSERT_TRUE(drivers::pickImageFile(*picker, writeFile("photo.png", kPng), "assets-library://1"));
  ASSERT_EQ(receiver->picked.size(), 1u);
  const auto& info = receiver->picked[0];
  EXPECT_EQ(info.mediaType, kUTTypeImage);
  ASSERT_TRUE(info.originalImage);
  EXPECT_EQ(info.originalImage->pngData(), kPng);
  EXPECT_EQ(PhotoLibrary::shared().assetFilename(*info.referenceURL),
            std::optional<std::string>("IMG_0001.JPG"));
  // A file that does not exist makes the driver return false.
  EXPECT_FALSE(drivers::pickImageFile(*picker, dir / "missing.png", std::nullopt));
}

TEST_F(PickerTest, ImageBytesThatAreNotPngHaveNoPngForm) {
  // Bytes that are not PNG still give an originalImage, but its pngData is empty.
  ASSERT_TRUE(drivers::pickImageData(*picker, "\xFF\xD8\xFF jpeg", std::nullopt));
  ASSERT_EQ(receiver->picked.size(), 1u);
  ASSERT_TRUE(receiver->picked[0].originalImage);
  EXPECT_FALSE(receiver->picked.at(0).originalImage->pngData());
  // An asset reference that was never added resolves to no filename.
  EXPECT_FALSE(PhotoLibrary::shared().assetFilename("assets-library://unknown"));
}

TEST_F(PickerTest, AMovieIsHandedBackAsItsFile) {
  const auto movie = writeFile("clip.mov", "movie-bytes");
  ASSERT_TRUE(drivers::pickVideo(*picker, movie));
  ASSERT_EQ(receiver->picked.size(), 1u);
  EXPECT_EQ(receiver->picked.at(0).mediaType, kUTTypeMovie);
  // A movie comes back as the path of its file, not as an image.
  EXPECT_EQ(receiver->picked.at(0).mediaURL, movie);
}

TEST_F(PickerTest, AnAccessRequestIsAnsweredOnAnotherThreadOnceThePersonAnswers) {
  auto& library = PhotoLibrary::shared();
  std::atomic<bool> answeredOnCaller{false};
  std::optional<PhotoAuthorizationStatus> answer;
  const auto caller = std::this_thread::get_id();
  // The callback runs on a thread other than the caller's. It posts the status to the main queue,
  // and drivers::runUntilIdle then delivers it to the test.
  library.requestAuthorization([&](PhotoAuthorizationStatus status) {
    answeredOnCaller = std::this_thread::get_id() == caller;
    MainQueue::main().async([&answer, status] { answer = status; });
  });
  // The request waits until answerPendingRequests is called. The answer also becomes the library's
  // authorizationStatus.
  EXPECT_EQ(library.pendingRequestCount(), 1u);
  library.answerPendingRequests(PhotoAuthorizationStatus::limited);
  drivers::runUntilIdle();
  EXPECT_EQ(answer, PhotoAuthorizationStatus::limited);
  EXPECT_FALSE(answeredOnCaller);
  EXPECT_EQ(library.authorizationStatus(), PhotoAuthorizationStatus::limited);
}

TEST_F(PickerTest, APresetAnswerIsGivenAtOnce) {
  auto& library = PhotoLibrary::shared();
  // With a preset answer, requestAuthorization calls back before it returns, and no request is
  // left waiting.
  library.setRequestAnswer(PhotoAuthorizationStatus::denied);
  std::optional<PhotoAuthorizationStatus> answer;
  library.requestAuthorization([&](PhotoAuthorizationStatus status) { answer = status; });
  EXPECT_EQ(answer, PhotoAuthorizationStatus::denied);
  EXPECT_EQ(library.pendingRequestCount(), 0u);
}

TEST_F(PickerTest, SourcesAreADeviceSetting) {
  // By default the photo library is available and the camera is not. The camera setting is shared
  // by the class, so the test switches it back off at the end.
  EXPECT_TRUE(ImagePickerController::isSourceTypeAvailable(ImagePickerSourceType::photoLibrary));
  EXPECT_FALSE(ImagePickerController::isSourceTypeAvailable(ImagePickerSourceType::camera));
  ImagePickerController::setSourceTypeAvailable(ImagePickerSourceType::camera, true);
  EXPECT_TRUE(ImagePickerController::isSourceTypeAvailable(ImagePickerSourceType::camera));
  ImagePickerController::setSourceTypeAvailable(ImagePickerSourceType::camera, false);
}

TEST_F(PickerTest, TheDocumentMenuHandsOverAPickerWhoseChoiceGoesToItsDelegate) {
  auto menu = std::make_shared<DocumentMenuViewController>(std::vector<std::string>{kUTTypePDF},
                                                           DocumentPickerMode::import);
  menu->delegate = receiver;
  // chooseSource gives the delegate a document picker that carries the menu's document types.
  menu->chooseSource();
  ASSERT_TRUE(receiver->handedPicker);
  EXPECT_EQ(receiver->handedPicker->documentTypes, std::vector<std::string>{kUTTypePDF});
  // The handed picker has its own delegate, which must be set before a document is picked.
  receiver->handedPicker->delegate = receiver;
  drivers::pickDocument(*receiver->handedPicker, "file:///tmp/manual.pdf");
  EXPECT_EQ(receiver->documents, std::vector<std::string>{"file:///tmp/manual.pdf"});
}

}  // namespace
}  // namespace tarvik::platform
