#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tarvik/form/Attachment.h"
#include "tarvik/platform/Image.h"

namespace tarvik::views {

// The image formats a photo library hands over, told by their leading bytes.
enum class ImageFormat { png, jpeg, heic, gif };

[[nodiscard]] std::optional<ImageFormat> sniffImageFormat(std::string_view bytes);
// "png", "jpeg", "heic", "gif": the extension a file of that format is named with, which also makes the
// content type the ticket carries ("image/" and the extension).
[[nodiscard]] std::string fileExtension(ImageFormat format);

// The name a photo is sent under: the library's name with its extension replaced by the one of the bytes'
// real format (a name that already ends so is kept), or "photo-<number>" with that extension when the
// library gave no name. The ticket's content type follows from it.
[[nodiscard]] std::string photoFileName(const std::optional<std::string>& libraryName, ImageFormat format,
                                        std::size_t number);

// The picked photo as an attachment for a ticket that already carries `attached`: its bytes as picked
// (never re-encoded), named after their format. A nameless photo gets the first "photo-<number>" from the
// count of attachments plus one up that no attachment of the ticket carries yet, so removing one and
// adding another never sends two files of one name. Nothing when the image has no bytes or they are no
// image format the ticket can carry.
[[nodiscard]] std::optional<form::Attachment> photoAttachment(const platform::Image& image,
                                                              const std::optional<std::string>& libraryName,
                                                              const std::vector<form::Attachment>& attached);

// The size of the movie file, asked of the file system without reading it; nothing when it cannot be told.
[[nodiscard]] std::optional<std::int64_t> movieFileSize(const std::filesystem::path& file);
// The movie file read whole, as an attachment named `fileName`; nothing when it cannot be read.
[[nodiscard]] std::optional<form::Attachment> movieAttachment(const std::filesystem::path& file,
                                                              const std::string& fileName);

// Base64 in lines of 64 characters joined by a carriage return and a line feed, as attachments are sent.
[[nodiscard]] std::string base64Lines(std::string_view bytes);

}  // namespace tarvik::views
