/*
 * Builds an attachment whose size text is derived from its byte count by sizeStr, so both come
 * from the same value.
 */
#include "tarvik/form/Attachment.h"

#include "sdk/NumberExtensions.h"

namespace tarvik::form {

Attachment Attachment::withSizeText(std::string fileName, MediaType mediaType, std::string base64String,
                                    std::int64_t totalBytesCount) {
  return Attachment(std::move(fileName), mediaType, std::move(base64String), totalBytesCount,
                    tarvik::sizeStr(totalBytesCount));
}

}  // namespace tarvik::form
