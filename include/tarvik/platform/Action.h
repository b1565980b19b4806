#pragma once

#include <functional>
#include <memory>

namespace tarvik::platform {

// Target-action: a callable that runs `method` on `target` while the target lives. The target is held
// weakly, so a view that keeps an action of its owner never keeps the owner alive.
// `target` must already be owned by a std::shared_ptr (its class derives from enable_shared_from_this).
template <class T>
[[nodiscard]] std::function<void()> weakAction(T* target, void (T::*method)()) {
  std::weak_ptr<T> weak = std::static_pointer_cast<T>(target->shared_from_this());
  return [weak, method] {
    if (auto strong = weak.lock()) ((*strong).*method)();
  };
}

}  // namespace tarvik::platform
