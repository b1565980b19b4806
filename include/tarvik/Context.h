#pragma once

#include <nlohmann/json.hpp>

namespace tarvik {

// Text keys to values of any kind, in insertion order: the context handed to the host delegate, the
// host's initial context and request parameters.
using Context = nlohmann::ordered_json;

}  // namespace tarvik
