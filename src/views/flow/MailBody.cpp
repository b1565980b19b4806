/*
 * Renders a Context recursively on one line. Dictionaries and lists become bracketed, comma-joined
 * entries, and every other value goes through the JSON dump.
 */
#include "views/flow/MailBody.h"

namespace tarvik::views {

std::string mailBodyText(const Context& context) {
  if (context.is_object()) {
    if (context.empty()) return "[:]";
    std::string text = "[";
    bool first = true;
    for (const auto& [key, value] : context.items()) {
      if (!first) text += ", ";
      first = false;
      // Keys are dumped as JSON strings, so they come out quoted and escaped, and invalid UTF-8 is
      // replaced rather than thrown on. Example: {"a":[1,true]} gives ["a": [1, true]], and an
      // empty list gives [].
      text += Context(key).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + ": " +
              mailBodyText(value);
    }
    return text + "]";
  }
  if (context.is_array()) {
    std::string text = "[";
    for (std::size_t i = 0; i < context.size(); ++i) {
      if (i > 0) text += ", ";
      text += mailBodyText(context[i]);
    }
    return text + "]";
  }
  return context.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace tarvik::views
