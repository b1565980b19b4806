#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>

#include "network/ErrorObject.h"
#include "network/Json.h"

namespace tarvik::network {

// The one error of the service client. It travels as a value (inside a Result), never thrown.
class NetworkManagerErrorType {
 public:
  // The HTTP client failed (or the device is offline): no answer.
  struct ConnectionError {
    ErrorObject connectionError;
  };
  // An error status of 500 or more.
  struct ServerError {
    std::int64_t statusCode = 0;
    std::optional<Json> response;  // the answer's JSON object, when it was one
  };
  // An answer without a body.
  struct NoDataError {
    std::int64_t statusCode = 0;
  };
  // An error status below 500, or a request the client refused to make.
  struct ClientError {
    std::int64_t statusCode = 0;
    std::string errorMessage;
  };
  // A body that can't be read as the JSON expected; the code is the JSON reader's, not an HTTP status.
  struct JSONSerializationError {
    std::int64_t statusCode = 0;
  };
  using Case = std::variant<ConnectionError, ServerError, NoDataError, ClientError, JSONSerializationError>;

  // Any case is an error: `Result<T>::Failure(NetworkManagerErrorType::ClientError{400, "..."})`.
  template <class T>
  requires(!std::is_same_v<std::remove_cvref_t<T>, NetworkManagerErrorType> &&
           std::is_constructible_v<Case, T&&>) NetworkManagerErrorType(T&& value)
      : value_(std::forward<T>(value)) {}  // NOLINT(google-explicit-constructor)

  [[nodiscard]] const Case& value() const { return value_; }
  template <class T>
  [[nodiscard]] const T* as() const {
    return std::get_if<T>(&value_);
  }

  // What the screens show; never empty.
  [[nodiscard]] std::string errorMessage() const;
  // The error's class: "Connection Error", "Server Error", "No Data", "Semantic Error" or "Parse Error".
  [[nodiscard]] std::string errorDomain() const;
  // The error object's code for a connection error, the status (or reader code) otherwise.
  [[nodiscard]] std::int64_t code() const;
  // A new error object in the service client's domain, carrying `code()` and `errorMessage()`.
  [[nodiscard]] ErrorObject error() const;

 private:
  Case value_;
};

// The domain of the error objects made by `NetworkManagerErrorType::error()`.
inline const std::string kNetworkManagerErrorDomain = "com.networkmanager.error";

}  // namespace tarvik::network
