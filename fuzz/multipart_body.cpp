// Multipart bodies of any parameters: a JSON object from the input when it is one, else the input as a text
// and inside a list and an object. Building the body never throws and always closes it.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "network/AnswerJson.h"
#include "network/MultipartBody.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tarvik::network;
  const std::string text(reinterpret_cast<const char*>(data), size);
  auto read = readAnswerJson<Json>(text);
  Json params = read.error == 0 && read.value.is_object()
                    ? std::move(read.value)
                    : Json{{"text", text}, {"list", {text, 1}}, {"object", {{text, text}}}};
  const APIResource::Files images{{text, std::make_shared<const std::string>(text)}};
  const auto body = makeMultipartBody(params, images, {}, "fuzz-boundary");
  if (!params.empty() && body.bytes.find("--fuzz-boundary--\r\n") == std::string::npos) __builtin_trap();
  return 0;
}
