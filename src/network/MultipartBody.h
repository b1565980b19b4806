#pragma once

#include <string>
#include <string_view>

#include "network/APIResource.h"
#include "network/Json.h"

namespace tarvik::network {

// A multipart/form-data body (RFC 7578): the text fields, then every image, then the first video.
struct MultipartBody {
  std::string boundary;
  std::string bytes;

  [[nodiscard]] std::string contentType() const { return "multipart/form-data; boundary=" + boundary; }
};

// A fresh random boundary, one that no file is likely to contain.
[[nodiscard]] std::string makeMultipartBoundary();

// Builds the body with the given boundary. A text field's value is the text itself, any other JSON value
// its compact JSON text (bytes inside it that are no UTF-8 written as U+FFFD); it never throws for a value.
// Each part's content is followed by exactly one CRLF before the next delimiter. A double quote or a line end
// inside a field name or a file name is percent-encoded (%22, %0D, %0A) so that it can't end the quoted name
// or start a header of its own. No part at all gives the empty body.
[[nodiscard]] MultipartBody makeMultipartBody(const Json& params, const APIResource::Files& imageParams,
                                              const APIResource::Files& videoParams, std::string boundary);

// "image", a number from 1 to 999, the local time as "MM-dd-yyyy HH:mm:ss Z", the fixed suffix and the
// extension: the file name of a media part.
[[nodiscard]] std::string multipartFileName(std::string_view fileExtension);

}  // namespace tarvik::network
