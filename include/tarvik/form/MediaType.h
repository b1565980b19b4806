#pragma once

#include <optional>
#include <string_view>

namespace tarvik::form {

// The kind of an attached file; its raw text is the first half of the attachment's content type.
enum class MediaType { image, video };

[[nodiscard]] constexpr std::string_view rawValue(MediaType type) {
  return type == MediaType::image ? "image" : "video";
}
// The kind whose raw text is the whole text, case-sensitive; nothing for any other text.
[[nodiscard]] constexpr std::optional<MediaType> mediaTypeFromRaw(std::string_view raw) {
  if (raw == "image") return MediaType::image;
  if (raw == "video") return MediaType::video;
  return std::nullopt;
}

}  // namespace tarvik::form
