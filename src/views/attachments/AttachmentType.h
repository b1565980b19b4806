#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarvik::views {

// What the attachment picker is asked to pick.
enum class AttachmentType { camera, video, photoLibrary };

[[nodiscard]] std::string rawValue(AttachmentType type);
// The type whose raw text is exactly the text (case-sensitive); nothing for any other text.
[[nodiscard]] std::optional<AttachmentType> attachmentTypeFromRaw(std::string_view raw);
// The message of the alert that offers the settings page when the photo library may not be used.
[[nodiscard]] std::string errorDescription(AttachmentType type);

}  // namespace tarvik::views
