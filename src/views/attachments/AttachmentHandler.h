#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "tarvik/platform/Device.h"
#include "tarvik/platform/DocumentPicker.h"
#include "tarvik/platform/ImagePickerController.h"
#include "tarvik/platform/PhotoLibrary.h"
#include "tarvik/platform/View.h"
#include "tarvik/platform/ViewController.h"
#include "views/attachments/AttachmentType.h"

namespace tarvik::views {

// The process's one attachment picker, behind the ticket form's add button: the "Add a File" sheet, the
// photo-library permission check, the photo and video pickers, and the hand-over of what the person
// picked to the callbacks on the main queue. It builds no attachment records; the owner of the callbacks
// does.
//
// It holds the screen that opened it weakly: once that screen is gone, a permission answer or a picked
// file does nothing (the picker only closes). The callbacks stay until the next open replaces them.
class AttachmentHandler : public platform::ImagePickerControllerDelegate,
                          public platform::DocumentMenuDelegate,
                          public platform::DocumentPickerDelegate,
                          public std::enable_shared_from_this<AttachmentHandler> {
 public:
  // The picked photo as the picker gave it, and its photo-library file name when one is known.
  using ImagePickedBlock = std::function<void(platform::ImagePtr image, std::optional<std::string> fileName)>;
  // The picked movie's file, and that file's name.
  using VideoPickedBlock =
      std::function<void(std::filesystem::path movieURL, std::optional<std::string> fileName)>;
  using FilePickedBlock = std::function<void(std::string url)>;

  // The host app's information key whose presence offers the photo and video entries.
  static inline const std::string kPhotoLibraryUsageDescKey = "NSPhotoLibraryUsageDescription";

  // The one picker of the process, made on first use.
  [[nodiscard]] static AttachmentHandler& shared();

  ImagePickedBlock imagePickedBlock;
  VideoPickedBlock videoPickedBlock;
  FilePickedBlock filePickedBlock;
  // A host hook for rotations; the picker itself never calls it.
  std::function<void()> didChangeDevicOrienatation;
  // Saved by the permission check; written back to the device when the picker closes after a pick.
  std::optional<platform::DeviceOrientation> currentOrientation;

  // Presents the sheet over `vc`, anchored at `anchor` (the button that opened it; the screen's view when
  // none is given). "Photo Library" and "Video" show only when the host app declares why it uses photos.
  void showAttachmentActionSheet(platform::ViewController& vc,
                                 const std::shared_ptr<platform::View>& anchor = nullptr);
  // Reads the photo-library permission (asking for it when the person has not answered yet) and opens
  // the picker for `type`, or offers the settings page when access is refused.
  void authorisationStatus(AttachmentType type, platform::ViewController& vc);
  // Pickers; each presents over the screen that opened the sheet, when its source exists.
  void photoLibrary();
  void videoLibrary();
  void openCamera();
  // The menu of PDF document sources (nothing in the sheet leads to it).
  void documentPicker();

  void imagePickerDidFinishPicking(platform::ImagePickerController& picker,
                                   const platform::PickedMediaInfo& info) override;
  void documentMenuDidPickDocumentPicker(
      platform::DocumentMenuViewController& menu,
      const std::shared_ptr<platform::DocumentPickerViewController>& picker) override;
  void documentPickerDidPick(platform::DocumentPickerViewController& picker, const std::string& url) override;
  void documentPickerWasCancelled(platform::DocumentPickerViewController& picker) override;

  // Back to the state of a fresh process (tests).
  void reset();

 private:
  void openPicker(AttachmentType type);
  void answerRequest(AttachmentType type, platform::PhotoAuthorizationStatus answer);
  void presentPicker(const std::shared_ptr<platform::ImagePickerController>& picker, bool animated);
  void deliverVideo(const std::filesystem::path& movie, const std::weak_ptr<platform::ViewController>& asker);

  std::weak_ptr<platform::ViewController> currentVC_;
};

}  // namespace tarvik::views
