/*
 * Turns picked photos and movies into ticket attachments. A photo's format is recognised from its
 * leading bytes, photoFileName names it after that format, and its untouched bytes go out as
 * Base64 lines. A movie is read whole from disk and encoded the same way. photoAttachment ties
 * sniffImageFormat, photoFileName and base64Lines together.
 */
#include "views/flow/PickedMedia.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

#include "network/Base64.h"

namespace tarvik::views {
namespace {

bool startsWith(std::string_view bytes, std::string_view prefix) {
  // substr clamps to the bytes available, so input shorter than the prefix compares unequal
  // instead of throwing.
  return bytes.substr(0, prefix.size()) == prefix;
}

}  // namespace

std::optional<ImageFormat> sniffImageFormat(std::string_view bytes) {
  using namespace std::string_view_literals;
  if (startsWith(bytes, "\x89PNG\r\n\x1a\n"sv)) return ImageFormat::png;
  if (startsWith(bytes, "\xFF\xD8\xFF"sv)) return ImageFormat::jpeg;
  if (startsWith(bytes, "GIF87a"sv) || startsWith(bytes, "GIF89a"sv)) return ImageFormat::gif;
  // An ISO media file ("ftyp" box at offset 4) whose brand is one of the HEIF image brands.
  if (bytes.size() >= 12 && bytes.substr(4, 4) == "ftyp"sv) {
    // The size check above guarantees that offsets 4 to 11 exist, so both substr calls compare
    // full four-byte fields.
    for (const auto brand : {"heic"sv, "heix"sv, "hevc"sv, "heim"sv, "heis"sv, "mif1"sv, "msf1"sv}) {
      if (bytes.substr(8, 4) == brand) return ImageFormat::heic;
    }
  }
  return std::nullopt;
}

std::string fileExtension(ImageFormat format) {
  switch (format) {
    case ImageFormat::png:
      return "png";
    case ImageFormat::jpeg:
      return "jpeg";
    case ImageFormat::heic:
      return "heic";
    case ImageFormat::gif:
      // gif falls out of the switch, so every path returns a string.
      break;
  }
  return "gif";
}

std::string photoFileName(const std::optional<std::string>& libraryName, ImageFormat format,
                          std::size_t number) {
  if (!libraryName || libraryName->empty()) {
    return "photo-" + std::to_string(number) + "." + fileExtension(format);
  }
  const auto dot = libraryName->rfind('.');
  // dot > 0 treats a name that starts with its only dot as having no extension. Example: ".hidden"
  // with png becomes ".hidden.png". "IMG_1.HEIC" with png becomes "IMG_1.png", and because the
  // comparison is case-sensitive "a.PNG" with png becomes "a.png".
  if (dot != std::string::npos && dot > 0) {
    if (libraryName->substr(dot + 1) == fileExtension(format)) return *libraryName;
    return libraryName->substr(0, dot) + "." + fileExtension(format);
  }
  return *libraryName + "." + fileExtension(format);
}

std::optional<form::Attachment> photoAttachment(const platform::Image& image,
                                                const std::optional<std::string>& libraryName,
                                                const std::vector<form::Attachment>& attached) {
  std::shared_ptr<const std::string> bytes = image.data;
  // Bytes held in memory take precedence; the file at path is loaded only when there are none.
  if (!bytes && !image.path.empty()) {
    if (const auto loaded = platform::Image::fromFile(image.path)) bytes = loaded->data;
  }
  if (!bytes) return std::nullopt;
  const auto format = sniffImageFormat(*bytes);
  if (!format) return std::nullopt;
  const auto taken = [&](const std::string& name) {
    return std::any_of(attached.begin(), attached.end(),
                       [&](const form::Attachment& attachment) { return attachment.fileName == name; });
  };
  // Example: with two attachments present the search starts at photo-3. If photo-3.png is taken it
  // tries photo-4.png, and so on until a free name is found.
  auto number = attached.size() + 1;
  auto name = photoFileName(libraryName, *format, number);
  // Only generated names are probed against the ticket; a name from the library is used exactly as
  // photoFileName returns it.
  const bool named = libraryName && !libraryName->empty();
  while (!named && taken(name)) name = photoFileName(libraryName, *format, ++number);
  return form::Attachment::withSizeText(std::move(name), form::MediaType::image, base64Lines(*bytes),
                                        static_cast<std::int64_t>(bytes->size()));
}

std::optional<std::int64_t> movieFileSize(const std::filesystem::path& file) {
  std::error_code error;
  // The error_code overloads keep file system failures from throwing. A missing or non-regular
  // path gives nothing.
  if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
  const auto size = std::filesystem::file_size(file, error);
  if (error) return std::nullopt;
  return static_cast<std::int64_t>(size);
}

std::optional<form::Attachment> movieAttachment(const std::filesystem::path& file,
                                                const std::string& fileName) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Only badbit is checked, so reaching the end of the file counts as success.
  if (in.bad()) return std::nullopt;
  return form::Attachment::withSizeText(fileName, form::MediaType::video, base64Lines(bytes),
                                        static_cast<std::int64_t>(bytes.size()));
}

std::string base64Lines(std::string_view bytes) {
  const std::string encoded = network::base64Encode(bytes);
  std::string lines;
  // Reserves room for the two-character separator after each full 64-character line. Example: 130
  // characters become lines of 64, 64 and 2 joined by two CRLFs, which is 134 characters.
  lines.reserve(encoded.size() + encoded.size() / 64 * 2);
  for (std::size_t at = 0; at < encoded.size(); at += 64) {
    if (at > 0) lines += "\r\n";
    lines.append(encoded, at, 64);
  }
  return lines;
}

}  // namespace tarvik::views
