#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "tarvik/form/MediaType.h"

namespace tarvik::form {

// One file the user attached to a ticket. The encoded content can be megabytes and is never changed,
// so copies of the record share it.
struct Attachment {
  Attachment(std::string fileName, MediaType mediaType, std::string base64String,
             std::int64_t totalBytesCount, std::string sizeStr)
      : fileName(std::move(fileName)),
        mediaType(mediaType),
        base64String(std::make_shared<const std::string>(std::move(base64String))),
        totalBytesCount(totalBytesCount),
        sizeStr(std::move(sizeStr)) {}

  // The record for a picked file: its size text is the shared size text of `totalBytesCount`.
  [[nodiscard]] static Attachment withSizeText(std::string fileName, MediaType mediaType,
                                               std::string base64String, std::int64_t totalBytesCount);

  // Every member equal; the content by identity (copies share it).
  [[nodiscard]] bool operator==(const Attachment& other) const = default;

  std::string fileName;
  MediaType mediaType;
  // Never null.
  std::shared_ptr<const std::string> base64String;
  // The size of the file content before encoding.
  std::int64_t totalBytesCount;
  std::string sizeStr;
};

}  // namespace tarvik::form
