/*
 * Keeps a list of callbacks for each control event and runs them in order when the event is sent.
 * A tap sends touchUpInside after the view's own tap handling.
 */
#include "tarvik/platform/Control.h"

namespace tarvik::platform {

ControlState Control::state() const {
  // Disabled outranks selected: a control that is both disabled and selected reports disabled.
  if (!enabled_) return ControlState::disabled;
  if (selected_) return ControlState::selected;
  return ControlState::normal;
}

void Control::addAction(ControlEvent event, std::function<void()> action) {
  if (action) actions_[event].push_back(std::move(action));
}

std::size_t Control::actionCount(ControlEvent event) const {
  auto it = actions_.find(event);
  return it == actions_.end() ? 0 : it->second.size();
}

void Control::sendActions(ControlEvent event) {
  auto keep = shared_from_this();
  auto it = actions_.find(event);
  if (it == actions_.end()) return;
  // A copy of the list is run, so an action that adds actions does not disturb the loop.
  const auto actions = it->second;
  for (const auto& action : actions) action();
}

void Control::handleTap() {
  View::handleTap();
  sendActions(ControlEvent::touchUpInside);
}

}  // namespace tarvik::platform
