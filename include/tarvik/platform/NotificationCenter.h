#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "tarvik/platform/Geometry.h"
#include "tarvik/platform/Subscription.h"

namespace tarvik::platform {

enum class KeyboardEvent { willShow, willHide };

// What a keyboard notification carries. A frame may be missing, as a user info without that entry.
struct KeyboardNotification {
  KeyboardEvent event = KeyboardEvent::willShow;
  std::optional<Rect> frameBegin;
  std::optional<Rect> frameEnd;
  double animationDuration = 0.25;
};

// The process's default notification centre, for the notifications the screens observe (the keyboard's).
// Main thread only. Observers are called in the order they subscribed; one removed by an earlier
// observer of the same notification is not called.
class NotificationCenter {
 public:
  using KeyboardObserver = std::function<void(const KeyboardNotification&)>;

  [[nodiscard]] static NotificationCenter& defaultCenter();

  [[nodiscard]] Subscription addKeyboardObserver(KeyboardEvent event, KeyboardObserver observer);
  void post(const KeyboardNotification& notification);
  [[nodiscard]] std::size_t observerCount(KeyboardEvent event) const;
  // Whether the last keyboard notification posted was a will-show.
  [[nodiscard]] bool isKeyboardShown() const { return keyboardShown_; }

  // What a text input raises when it takes or leaves the focus: the keyboard slides up from below the
  // screen, or back down, by the height the keyboard has in the screen's current shape. A will-show is
  // posted only while no keyboard is up, a will-hide only while one is.
  void postKeyboardWillShowForInput();
  void postKeyboardWillHideForInput();

  // Drops every observer; subscriptions still held end without effect.
  void removeAllObservers();

 private:
  struct Entry {
    KeyboardEvent event;
    KeyboardObserver observer;
  };
  using Observers = std::map<std::uint64_t, std::shared_ptr<Entry>>;
  // Shared with the subscriptions' cancels, which may run after the centre itself is gone (a screen
  // released while the process ends).
  std::shared_ptr<Observers> observers_ = std::make_shared<Observers>();
  std::uint64_t nextId_ = 1;
  bool keyboardShown_ = false;
};

}  // namespace tarvik::platform
