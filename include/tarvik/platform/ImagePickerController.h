#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tarvik/platform/Image.h"
#include "tarvik/platform/ViewController.h"

namespace tarvik::platform {

class ImagePickerController;

// Uniform type identifiers of picked media.
inline constexpr const char* kUTTypeImage = "public.image";
inline constexpr const char* kUTTypeMovie = "public.movie";
inline constexpr const char* kUTTypeVideo = "public.video";
inline constexpr const char* kUTTypePDF = "com.adobe.pdf";

enum class ImagePickerSourceType : int { photoLibrary = 0, camera = 1 };

// What a picker hands back; each entry may be missing, as in the platform's result dictionary.
struct PickedMediaInfo {
  std::optional<std::string> mediaType;     // kUTTypeImage, kUTTypeMovie, ...
  std::optional<std::string> referenceURL;  // the photo library asset's reference
  ImagePtr originalImage;
  std::optional<std::filesystem::path> mediaURL;  // a movie's file
};

class ImagePickerControllerDelegate {
 public:
  virtual ~ImagePickerControllerDelegate() = default;
  virtual void imagePickerDidFinishPicking(ImagePickerController& picker, const PickedMediaInfo& info) = 0;
  // By default the picker dismisses itself, as the platform does for a delegate that does not answer.
  virtual void imagePickerDidCancel(ImagePickerController& picker);
};

// The platform's photo and camera picker. Which sources the device has is a device setting (the host's or
// a test's: the photo library by default, no camera). What the person picks is handed to the delegate by
// pick() (drivers: pickImage(), pickVideo()).
class ImagePickerController : public ViewController {
 public:
  [[nodiscard]] static bool isSourceTypeAvailable(ImagePickerSourceType source);
  static void setSourceTypeAvailable(ImagePickerSourceType source, bool available);

  ImagePickerSourceType sourceType = ImagePickerSourceType::photoLibrary;
  std::vector<std::string> mediaTypes{kUTTypeImage};
  std::weak_ptr<ImagePickerControllerDelegate> delegate;

  void pick(const PickedMediaInfo& info);
  void cancel();

  [[nodiscard]] std::string className() const override { return "ImagePickerController"; }
};

}  // namespace tarvik::platform
