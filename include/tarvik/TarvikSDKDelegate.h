#pragma once

#include <memory>
#include <optional>

#include "tarvik/Context.h"
#include "tarvik/FormSettings.h"
#include "tarvik/SupportOption.h"

namespace tarvik {

// Implemented by the host. Every method is optional: the default bodies mean "not implemented", and the
// flow then does what it does for a host that has no such method.
class TarvikSDKDelegate {
 public:
  virtual ~TarvikSDKDelegate() = default;

  // Whether the question may be searched. Not implemented: the search runs.
  virtual std::optional<bool> showQuestionSearch(const Context& /*context*/) { return std::nullopt; }
  // The contact options to offer. Not implemented: one e-mail option.
  virtual std::optional<SupportOptions> getSupportOptions(const Context& /*context*/) { return std::nullopt; }
  // The user chose a chat option. Return true when handled; false means not implemented.
  virtual bool configureChat(const std::shared_ptr<ChatOption>& /*option*/, const Context& /*context*/) {
    return false;
  }
  // The user chose a phone option. Not implemented: the library dials the number itself.
  virtual bool configurePhoneCall(const std::shared_ptr<PhoneCallOption>& /*option*/,
                                  const Context& /*context*/) {
    return false;
  }
  // The user chose a custom option.
  virtual bool configureCustomContactOption(const std::shared_ptr<CustomContactOption>& /*option*/,
                                            const Context& /*context*/) {
    return false;
  }
};

}  // namespace tarvik
