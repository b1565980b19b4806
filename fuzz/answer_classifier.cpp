// Any answer (status, query id header and body from the input) through the answer classifier, then the
// search and ticket readers: one result or one error each.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "network/ResponseClassifier.h"
#include "network/SearchResponse.h"
#include "network/TicketResponse.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tarvik::network;
  static constexpr std::array<long, 8> kStatuses{200, 201, 204, 299, 400, 404, 500, 503};
  if (size < 1) return 0;
  HttpResponse response;
  response.statusCode = kStatuses[data[0] % kStatuses.size()];
  if ((data[0] & 0x80) != 0) response.headers.emplace_back("x-query-id", (data[0] & 0x40) != 0 ? "" : "q-1");
  response.body.assign(reinterpret_cast<const char*>(data) + 1, size - 1);

  const auto outcome = handleResponse(response);
  if (outcome.isFailure()) {
    if (outcome.error().errorMessage().empty()) __builtin_trap();
    return 0;
  }
  (void)parseFAQDetails(outcome.value());
  (void)parseCreateTicket(outcome.value());
  return 0;
}
