/*
 * Forwards picks and cancels to a weakly held delegate, keeping the picker alive while the
 * delegate runs. A cancel with no delegate dismisses the picker, and so does the delegate's
 * default cancel handling. Source availability is a pair of process-wide atomic flags.
 */
#include "tarvik/platform/ImagePickerController.h"

#include <atomic>

namespace tarvik::platform {
namespace {

std::atomic<bool>& available(ImagePickerSourceType source) {
  static std::atomic<bool> photoLibrary{true};
  static std::atomic<bool> camera{false};
  // Every source other than the camera shares the photo library flag, which starts on; the camera
  // flag starts off.
  return source == ImagePickerSourceType::camera ? camera : photoLibrary;
}

}  // namespace

void ImagePickerControllerDelegate::imagePickerDidCancel(ImagePickerController& picker) {
  picker.dismiss(true);
}

bool ImagePickerController::isSourceTypeAvailable(ImagePickerSourceType source) {
  return available(source).load();
}

void ImagePickerController::setSourceTypeAvailable(ImagePickerSourceType source, bool isAvailable) {
  available(source).store(isAvailable);
}

void ImagePickerController::pick(const PickedMediaInfo& info) {
  auto keep = shared_from_this();
  if (auto listener = delegate.lock()) listener->imagePickerDidFinishPicking(*this, info);
}

void ImagePickerController::cancel() {
  auto keep = shared_from_this();
  if (auto listener = delegate.lock()) {
    listener->imagePickerDidCancel(*this);
  } else {
    dismiss(true);
  }
}

}  // namespace tarvik::platform
