#pragma once

#include <string>

#include "tarvik/Context.h"

namespace tarvik::views {

// The context as the fallback mail's plain-text body, on one line: ["key": value, ...], texts quoted with
// the usual escapes, numbers and booleans as plain words, lists and nested dictionaries in the same
// bracketed form; "[:]" for an empty dictionary.
[[nodiscard]] std::string mailBodyText(const Context& context);

}  // namespace tarvik::views
