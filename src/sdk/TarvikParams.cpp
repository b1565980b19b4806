/*
 * Validates and stores the support e-mail. The throwing setter is wrapped by a noexcept variant
 * that reports failure through a bool and an optional error out-parameter.
 */
#include "tarvik/TarvikParams.h"

#include <iostream>

#include "sdk/StringExtensions.h"

namespace tarvik {

void TarvikParams::setSupportEmail(const std::string& emailId) {
  // An invalid address prints a message to stdout and throws, leaving the stored address
  // unchanged.
  if (!isValidEmail(emailId)) {
    std::cout << "Invalid email Id" << std::endl;
    throw TarvikSDKError(TarvikSDKError::InvalidParamsError);
  }
  supportEmail_ = emailId;
}

bool TarvikParams::setSupportEmailWithEmailId(const std::string& emailId, PlatformError* error) noexcept {
  try {
    setSupportEmail(emailId);
    return true;
  } catch (const TarvikSDKError& refused) {
    // The error is filled only when a pointer is given.
    if (error) *error = PlatformError::from(refused);
    return false;
  }
}

}  // namespace tarvik
