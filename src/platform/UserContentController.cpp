/*
 * Keeps message handlers by name without owning them; deliver reports false when no handler has
 * the name or the handler has been freed.
 */
#include "tarvik/platform/UserContentController.h"

namespace tarvik::platform {

std::shared_ptr<ScriptMessageHandler> UserContentController::handler(const std::string& name) const {
  auto it = handlers_.find(name);
  return it == handlers_.end() ? nullptr : it->second.lock();
}

bool UserContentController::deliver(const ScriptMessage& message) {
  auto receiver = handler(message.name);
  if (!receiver) return false;
  receiver->didReceiveScriptMessage(*this, message);
  return true;
}

}  // namespace tarvik::platform
