// Header values of any bytes (as a host's API key is) through the forming of a request: a request is
// formed only when every value can go out whole, one header, as it is.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "network/HeaderValue.h"
#include "network/NetworkTask.h"
#include "network/URLRepository.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tarvik::network;
  const std::string value(reinterpret_cast<const char*>(data), size);
  APIResource resource;
  resource.url = std::make_shared<URLRepository>("solutions/search");
  resource.addHeader("X-Api-Key", value);
  const auto task = NetworkClient::request(resource);  // formed, never sent
  const auto& request = task->request();
  if (request.has_value() != isSendableHeaderValue(value)) __builtin_trap();
  if (!request) return 0;
  for (const auto& [name, sent] : request->headers) {
    if (sent.find_first_of(std::string("\r\n\0", 3)) != std::string::npos) __builtin_trap();
  }
  if (request->headers.at("X-Api-Key") != value) __builtin_trap();
  return 0;
}
