/*
 * Maps each attachment type to its raw text and back, and picks the settings alert's message.
 */
#include "views/attachments/AttachmentType.h"

namespace tarvik::views {

std::string rawValue(AttachmentType type) {
  switch (type) {
    case AttachmentType::camera:
      return "camera";
    case AttachmentType::video:
      return "video";
    case AttachmentType::photoLibrary:
      return "photoLibrary";
  }
  // Reached only for a value outside the three enumerators, which gets an empty text.
  return {};
}

std::optional<AttachmentType> attachmentTypeFromRaw(std::string_view raw) {
  // Each type's raw text is compared in turn, so a text matching none of the three gives nothing.
  for (auto type : {AttachmentType::camera, AttachmentType::video, AttachmentType::photoLibrary}) {
    if (rawValue(type) == raw) return type;
  }
  return std::nullopt;
}

std::string errorDescription(AttachmentType type) {
  // Only the camera gets the camera message; video and the photo library share the photo one.
  if (type == AttachmentType::camera) {
    return "App does not have access to your camera. To enable access, tap settings and turn on Camera.";
  }
  return "App does not have access to your photos. To enable access, tap settings and turn on Photo Library "
         "Access.";
}

}  // namespace tarvik::views
