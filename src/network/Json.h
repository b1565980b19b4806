#pragma once

#include <nlohmann/json.hpp>

namespace tarvik::network {

// Every JSON value the service client writes or reads: request bodies keep the order their members were
// added in, answers keep the order the service wrote them in.
using Json = nlohmann::ordered_json;

}  // namespace tarvik::network
