#pragma once

#include <memory>
#include <optional>

#include "network/NetworkTask.h"
#include "support/Patience.h"
#include "tarvik/platform/MainQueue.h"

namespace tarvik::network::testing {

// Seconds a test waits for an answer that must come: well above every exchange timeout used in the tests.
inline constexpr double kAnswerWait = support::kPatience;

// Runs the main queue until `holder` has a value or the wait is over.
template <class T>
bool waitFor(const std::shared_ptr<std::optional<T>>& holder) {
  return platform::MainQueue::main().waitUntil([&] { return holder->has_value(); }, kAnswerWait);
}

// A slot for a completion's result; the completion stores into it, a test waits on it.
template <class T>
struct Delivery {
  std::shared_ptr<std::optional<T>> slot = std::make_shared<std::optional<T>>();

  [[nodiscard]] auto completion() const {
    return [slot = slot](T value) { *slot = std::move(value); };
  }
  [[nodiscard]] bool wait() const { return waitFor(slot); }
  [[nodiscard]] const T& get() const { return **slot; }
};

// Sends one request description through the transport and waits for its outcome on the main queue.
inline Result<Json> exchange(const APIResource& resource) {
  auto slot = std::make_shared<std::optional<Result<Json>>>();
  NetworkClient::request(resource)->completion(
      [slot](const std::shared_ptr<NetworkTask>&, Result<Json> outcome) {
        platform::MainQueue::main().async([slot, outcome = std::move(outcome)] { *slot = outcome; });
      });
  waitFor(slot);
  if (!slot->has_value()) throw std::runtime_error("no answer within the wait");
  return **slot;
}

}  // namespace tarvik::network::testing
