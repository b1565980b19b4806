#pragma once

#include <exception>
#include <string>

namespace tarvik {

// The one error of the public API: refused input.
class TarvikSDKError : public std::exception {
 public:
  enum class Code { InvalidParamsError = 0, InvalidFontError = 1 };
  static constexpr Code InvalidParamsError = Code::InvalidParamsError;
  static constexpr Code InvalidFontError = Code::InvalidFontError;

  explicit TarvikSDKError(Code code) noexcept : code_(code) {}
  [[nodiscard]] Code code() const noexcept { return code_; }
  // The case's position: 0 for invalid params, 1 for an invalid font family.
  [[nodiscard]] int index() const noexcept { return static_cast<int>(code_); }
  [[nodiscard]] std::string localizedDescription() const { return what(); }
  [[nodiscard]] const char* what() const noexcept override;

  friend bool operator==(const TarvikSDKError& a, const TarvikSDKError& b) noexcept {
    return a.code_ == b.code_;
  }

 private:
  Code code_;
};

// The error object handed to the non-throwing forms of the raising operations (for hosts whose code
// cannot catch exceptions): domain "TarvikSDK.TarvikSDKError" and the case index as code.
struct PlatformError {
  static constexpr const char* kDomain = "TarvikSDK.TarvikSDKError";
  std::string domain;
  long code = 0;

  [[nodiscard]] static PlatformError from(const TarvikSDKError& error) { return {kDomain, error.index()}; }
};

}  // namespace tarvik
