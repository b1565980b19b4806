#pragma once

#include <type_traits>
#include <utility>
#include <variant>

#include "network/NetworkManagerErrorType.h"

namespace tarvik::network {

// The outcome of a service call: its value, or the error that ended it. A failure always carries its
// error, so a caller can always show `errorMessage()`.
template <class Value, class Error = NetworkManagerErrorType>
class Result {
 public:
  [[nodiscard]] static Result Success(Value value) {
    return Result(std::in_place_index<0>, std::move(value));
  }
  // The error is made where the result keeps it, from an error or straight from one of its cases.
  template <class E>
  requires std::is_constructible_v<Error, E&&>
  [[nodiscard]] static Result Failure(E&& error) {
    return Result(std::in_place_index<1>, std::forward<E>(error));
  }

  [[nodiscard]] bool isSuccess() const { return storage_.index() == 0; }
  [[nodiscard]] bool isFailure() const { return storage_.index() == 1; }
  // Only on the matching case (std::bad_variant_access otherwise).
  [[nodiscard]] const Value& value() const { return std::get<0>(storage_); }
  [[nodiscard]] Value& value() { return std::get<0>(storage_); }
  [[nodiscard]] const Error& error() const { return std::get<1>(storage_); }

 private:
  template <std::size_t I, class T>
  Result(std::in_place_index_t<I> tag, T&& payload) : storage_(tag, std::forward<T>(payload)) {}

  std::variant<Value, Error> storage_;
};

}  // namespace tarvik::network
