// A ticket-form configuration answer of any bytes, read as the service client reads it: one result or one
// error, never a crash, a throw or a stack overflow.
#include <cstddef>
#include <cstdint>
#include <string>

#include "network/TicketConfigResponse.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tarvik::network::HttpResponse response;
  response.statusCode = 200;
  response.body.assign(reinterpret_cast<const char*>(data), size);
  const auto outcome = tarvik::network::readTicketConfig(response);
  if (outcome.isFailure() && outcome.error().errorMessage().empty()) __builtin_trap();
  return 0;
}
