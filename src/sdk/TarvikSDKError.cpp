/*
 * Gives the font message for `InvalidFontError` and one shared message for every other code.
 */
#include "tarvik/TarvikSDKError.h"

namespace tarvik {

const char* TarvikSDKError::what() const noexcept {
  return code_ == Code::InvalidFontError ? "Invalid font family error" : "Invalid Input data error";
}

}  // namespace tarvik
