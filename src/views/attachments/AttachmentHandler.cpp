/*
 * Drives picking a file for a ticket. showAttachmentActionSheet records the asking screen and
 * offers entries that lead into authorisationStatus, which opens a picker at once, shows the
 * settings alert, or asks the photo library and goes on in answerRequest on the main queue. Each
 * picker is presented over the weakly held screen with the handler as its delegate.
 * imagePickerDidFinishPicking and the document picker callbacks pass the result to the stored
 * blocks. Image and video results are posted to the main queue and dropped if the screen is gone
 * or no block is set by then. currentVC_ and currentOrientation are overwritten by each call that
 * opens something.
 */
#include "views/attachments/AttachmentHandler.h"

#include <cstdio>
#include <iostream>
#include <system_error>

#include "sdk/Constants.h"
#include "sdk/NumberExtensions.h"
#include "sdk/ViewControllerExtensions.h"
#include "tarvik/platform/AlertController.h"
#include "tarvik/platform/Bundle.h"
#include "tarvik/platform/MainQueue.h"

namespace tarvik::views {

using platform::ImagePickerController;
using platform::ImagePickerSourceType;
using platform::PhotoAuthorizationStatus;

namespace {

// A made-up status read from the library counts as access; as the answer of a request it does not.
bool grantsAccess(PhotoAuthorizationStatus answer) {
  // In answerRequest any other answer, notDetermined included, leads to the settings alert.
  return answer == PhotoAuthorizationStatus::authorized || answer == PhotoAuthorizationStatus::limited;
}

std::shared_ptr<ImagePickerController> makePicker(ImagePickerSourceType source) {
  // Null when the device has no such source (a camera, for example); presentPicker then does
  // nothing.
  if (!ImagePickerController::isSourceTypeAvailable(source)) return nullptr;
  auto picker = std::make_shared<ImagePickerController>();
  picker->sourceType = source;
  return picker;
}

// The size with one decimal, in mebibytes.
std::string megabytes(std::uintmax_t bytes) {
  char text[32];
  // snprintf writes at most the 32 bytes of the buffer, ending the text with a null.
  std::snprintf(text, sizeof text, "%.1f", mb(static_cast<std::int64_t>(bytes)));
  return text;
}

}  // namespace

AttachmentHandler& AttachmentHandler::shared() {
  // Made once and held by a shared_ptr, so shared_from_this() works in every callback; the handler
  // lives until the process ends.
  static const auto handler = std::make_shared<AttachmentHandler>();
  return *handler;
}

void AttachmentHandler::reset() {
  // The weak screen, the callbacks and the saved orientation are cleared; the key constant is
  // static and untouched.
  currentVC_.reset();
  imagePickedBlock = nullptr;
  videoPickedBlock = nullptr;
  filePickedBlock = nullptr;
  didChangeDevicOrienatation = nullptr;
  currentOrientation.reset();
}

void AttachmentHandler::showAttachmentActionSheet(platform::ViewController& vc,
                                                  const std::shared_ptr<platform::View>& anchor) {
  // If vc is not owned by a shared_ptr, this weak pointer is empty and every later step returns
  // early.
  currentVC_ = vc.weak_from_this();
  auto sheet = std::make_shared<platform::AlertController>(Constants::actionFileTypeHeading(),
                                                           Constants::actionFileTypeDescription(),
                                                           platform::AlertStyle::actionSheet);
  if (platform::Bundle::main().infoValue(kPhotoLibraryUsageDescKey)) {
    // Each action keeps the handler alive while the sheet holds it.
    auto self = shared_from_this();
    for (const auto& [title, type] : {std::pair{Constants::photoLibrary(), AttachmentType::photoLibrary},
                                      std::pair{Constants::video(), AttachmentType::video}}) {
      // `type = type` copies the structured binding into the closure, since C++17 lambdas cannot
      // capture a structured binding directly.
      sheet->addAction({title, platform::AlertActionStyle::defaultStyle, [self, type = type] {
                          // The screen is locked at tap time: if it has gone by then, the tap does
                          // nothing.
                          if (auto asker = self->currentVC_.lock()) self->authorisationStatus(type, *asker);
                        }});
    }
  }
  sheet->addAction({Constants::cancel(), platform::AlertActionStyle::cancel, nullptr});
  sheet->sourceView = anchor ? anchor : vc.view();
  vc.present(sheet, true);
}

void AttachmentHandler::authorisationStatus(AttachmentType type, platform::ViewController& vc) {
  currentVC_ = vc.weak_from_this();
  // Saved before any picker opens, so imagePickerDidFinishPicking can set it back on close.
  currentOrientation = platform::Device::current().orientation;
  auto& library = platform::PhotoLibrary::shared();
  switch (library.authorizationStatus()) {
    case PhotoAuthorizationStatus::notDetermined: {
      auto self = shared_from_this();
      library.requestAuthorization([self, type](PhotoAuthorizationStatus answer) {
        // The answer is moved to the main queue before answerRequest presents anything.
        platform::MainQueue::main().async([self, type, answer] { self->answerRequest(type, answer); });
      });
      return;
    }
    case PhotoAuthorizationStatus::restricted:
    case PhotoAuthorizationStatus::denied:
      addAlertForSettings(vc, errorDescription(type));
      return;
    // Authorized, limited and any other status open the picker without asking.
    default:
      openPicker(type);
  }
}

void AttachmentHandler::answerRequest(AttachmentType type, PhotoAuthorizationStatus answer) {
  auto asker = currentVC_.lock();
  // The screen closed while the person was answering: no picker and no alert.
  if (!asker) return;
  if (grantsAccess(answer)) {
    openPicker(type);
  } else {
    addAlertForSettings(*asker, errorDescription(type));
  }
}

void AttachmentHandler::openPicker(AttachmentType type) {
  switch (type) {
    case AttachmentType::camera:
      openCamera();
      return;
    case AttachmentType::photoLibrary:
      photoLibrary();
      return;
    case AttachmentType::video:
      videoLibrary();
      return;
  }
}

void AttachmentHandler::presentPicker(const std::shared_ptr<ImagePickerController>& picker, bool animated) {
  if (!picker) return;
  auto asker = currentVC_.lock();
  if (!asker) return;
  // The handler becomes the delegate so the pick comes back through imagePickerDidFinishPicking.
  picker->delegate = shared_from_this();
  asker->present(picker, animated);
}

void AttachmentHandler::photoLibrary() {
  presentPicker(makePicker(ImagePickerSourceType::photoLibrary), false);
}

void AttachmentHandler::videoLibrary() {
  auto picker = makePicker(ImagePickerSourceType::photoLibrary);
  // Only movies and videos are offered; on a device without the library the picker is null and
  // nothing opens.
  if (picker) picker->mediaTypes = {platform::kUTTypeMovie, platform::kUTTypeVideo};
  presentPicker(picker, true);
}

void AttachmentHandler::openCamera() {
  presentPicker(makePicker(ImagePickerSourceType::camera), true);
}

void AttachmentHandler::documentPicker() {
  auto asker = currentVC_.lock();
  if (!asker) return;
  // Only PDFs, imported into the app rather than opened in place.
  auto menu = std::make_shared<platform::DocumentMenuViewController>(
      std::vector<std::string>{platform::kUTTypePDF}, platform::DocumentPickerMode::import);
  menu->delegate = shared_from_this();
  menu->modalPresentationStyle = platform::ModalPresentationStyle::formSheet;
  asker->present(menu, true);
}

void AttachmentHandler::documentMenuDidPickDocumentPicker(
    platform::DocumentMenuViewController& /*menu*/,
    const std::shared_ptr<platform::DocumentPickerViewController>& picker) {
  auto asker = currentVC_.lock();
  if (!asker || !picker) return;
  // The menu gives the source the person chose; its picker reports back to this handler.
  picker->delegate = shared_from_this();
  asker->present(picker, true);
}

void AttachmentHandler::documentPickerDidPick(platform::DocumentPickerViewController& /*picker*/,
                                              const std::string& url) {
  std::cout << "url " << url << std::endl;
  // The URL text goes to the block unchanged; without a block it is only printed.
  if (filePickedBlock) filePickedBlock(url);
}

void AttachmentHandler::documentPickerWasCancelled(platform::DocumentPickerViewController& /*picker*/) {
  // The screen closes what it presented, here the document picker.
  if (auto asker = currentVC_.lock()) asker->dismiss(true);
}

void AttachmentHandler::imagePickerDidFinishPicking(ImagePickerController& picker,
                                                    const platform::PickedMediaInfo& info) {
  auto asker = currentVC_.lock();
  if (!asker) {
    // The screen that asked is gone: nobody is left to take the file.
    picker.dismiss(true);
    return;
  }
  // A pick with no media type delivers nothing; the picker just closes.
  if (!info.mediaType) {
    asker->dismiss(true);
    return;
  }
  std::optional<std::string> fileName;
  // A file name comes only when a reference URL is given and the library knows the asset's name.
  if (info.referenceURL) {
    if (auto asset = platform::PhotoLibrary::shared().assetFilename(*info.referenceURL)) fileName = *asset;
  }
  auto self = shared_from_this();
  // The delivery holds the screen only weakly, so a queued block never keeps a closed screen
  // alive.
  const std::weak_ptr<platform::ViewController> weakAsker = asker;
  const auto& mediaType = *info.mediaType;
  if (mediaType == platform::kUTTypeImage) {
    if (info.originalImage) {
      platform::MainQueue::main().async([self, weakAsker, image = info.originalImage, fileName] {
        if (weakAsker.expired() || !self->imagePickedBlock) return;
        self->imagePickedBlock(image, fileName);
      });
    } else {
      std::cout << "Something went wrong in  image" << std::endl;
    }
  } else if (mediaType == platform::kUTTypeVideo || mediaType == platform::kUTTypeMovie) {
    if (info.mediaURL) {
      deliverVideo(*info.mediaURL, weakAsker);
    } else {
      std::cout << "Something went wrong in  video" << std::endl;
    }
  }
  // Closes for every media type; the completion puts back the orientation saved by
  // authorisationStatus, if one was saved.
  asker->dismiss(true, [self] {
    if (self->currentOrientation) platform::Device::current().orientation = *self->currentOrientation;
  });
}

void AttachmentHandler::deliverVideo(const std::filesystem::path& movie,
                                     const std::weak_ptr<platform::ViewController>& asker) {
  std::cout << "videourl:  " << movie.string() << std::endl;
  std::error_code error;
  // The error_code overload reports failure instead of throwing; the size is only logged.
  const auto bytes = std::filesystem::file_size(movie, error);
  if (!error) std::cout << "File size before compression: " << megabytes(bytes) << " mb" << std::endl;
  std::optional<std::string> fileName;
  // "/tmp/clip.mov" gives "clip.mov"; a path whose file name is empty gives no name.
  if (auto name = movie.filename().string(); !name.empty()) fileName = name;
  auto self = shared_from_this();
  platform::MainQueue::main().async([self, asker, movie, fileName] {
    if (asker.expired() || !self->videoPickedBlock) return;
    self->videoPickedBlock(movie, fileName);
  });
}

}  // namespace tarvik::views
