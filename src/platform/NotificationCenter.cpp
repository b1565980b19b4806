/*
 * Delivers keyboard show and hide notifications at once to each observer of that event, in id
 * order. Observers sit in a shared map. Each Subscription carries a callback that erases its id
 * through a weak link, so it does nothing once the map is gone. The center also remembers whether
 * the keyboard is shown. The ForInput helpers post only when that state changes, with frames taken
 * from the main screen.
 */
#include "tarvik/platform/NotificationCenter.h"

#include <vector>

#include "tarvik/platform/Device.h"

namespace tarvik::platform {

NotificationCenter& NotificationCenter::defaultCenter() {
  static NotificationCenter center;
  return center;
}

Subscription NotificationCenter::addKeyboardObserver(KeyboardEvent event, KeyboardObserver observer) {
  // Ids only count up and are never reused.
  const auto id = nextId_++;
  (*observers_)[id] = std::make_shared<Entry>(Entry{event, std::move(observer)});
  std::weak_ptr<Observers> registry = observers_;
  return Subscription([registry, id] {
    if (auto observers = registry.lock()) observers->erase(id);
  });
}

void NotificationCenter::post(const KeyboardNotification& notification) {
  // Every post sets the flag, direct ones included, and any event other than willShow marks the
  // keyboard hidden.
  keyboardShown_ = notification.event == KeyboardEvent::willShow;
  // Matching entries are collected before any observer runs, so an observer added during delivery
  // misses this notification.
  std::vector<std::pair<std::uint64_t, std::weak_ptr<Entry>>> listeners;
  for (const auto& [id, entry] : *observers_) {
    if (entry->event == notification.event) listeners.emplace_back(id, entry);
  }
  for (const auto& [id, weak] : listeners) {
    auto entry = weak.lock();
    // An observer removed by an earlier one in this same delivery is skipped.
    if (!entry || observers_->count(id) == 0) continue;
    auto observer = entry->observer;  // the observer may end its own subscription while it runs
    observer(notification);
  }
}

std::size_t NotificationCenter::observerCount(KeyboardEvent event) const {
  std::size_t count = 0;
  for (const auto& [id, entry] : *observers_) count += entry->event == event ? 1 : 0;
  return count;
}

namespace {

constexpr double kPortraitKeyboardHeight = 291;
constexpr double kLandscapeKeyboardHeight = 209;
constexpr double kKeyboardAnimationDuration = 0.25;

Rect keyboardFrame(bool onScreen) {
  const Rect screen = Screen::main().bounds;
  // Taller than wide counts as portrait. On a 390 by 844 screen the keyboard is 291 high: it sits
  // at y 553 when shown and at y 844, just below the screen, when hidden.
  const double height = screen.height() > screen.width() ? kPortraitKeyboardHeight : kLandscapeKeyboardHeight;
  return Rect(0, onScreen ? screen.height() - height : screen.height(), screen.width(), height);
}

}  // namespace

void NotificationCenter::postKeyboardWillShowForInput() {
  // A show while the keyboard is already shown is ignored, so repeated focus changes post only
  // once.
  if (keyboardShown_) return;
  post(KeyboardNotification{KeyboardEvent::willShow, keyboardFrame(false), keyboardFrame(true),
                            kKeyboardAnimationDuration});
}

void NotificationCenter::postKeyboardWillHideForInput() {
  if (!keyboardShown_) return;
  post(KeyboardNotification{KeyboardEvent::willHide, keyboardFrame(true), keyboardFrame(false),
                            kKeyboardAnimationDuration});
}

void NotificationCenter::removeAllObservers() {
  // Ids keep counting up, so that a subscription from before never ends an observer added after.
  observers_->clear();
  // Resetting the flag lets the next show be posted.
  keyboardShown_ = false;
}

}  // namespace tarvik::platform
