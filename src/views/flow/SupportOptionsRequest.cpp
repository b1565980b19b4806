/*
 * Asks the host for the context's contact options and drops null entries. Without a host or an
 * answer, it falls back to a single e-mail option.
 */
#include "views/flow/SupportOptionsRequest.h"

#include <algorithm>

namespace tarvik::views {

SupportOptions supportOptionsFor(const std::shared_ptr<TarvikSDKDelegate>& host, const Context& context) {
  if (host) {
    if (auto offered = host->getSupportOptions(context)) {
      std::erase(*offered, nullptr);
      return std::move(*offered);
    }
  }
  return {std::make_shared<EmailOption>()};
}

}  // namespace tarvik::views
