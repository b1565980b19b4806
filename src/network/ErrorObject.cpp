/*
 * Builds the text a person reads for a platform error.
 */
#include "network/ErrorObject.h"

namespace tarvik::network {

std::string ErrorObject::localizedDescription() const {
  if (userInfo.is_object()) {
    const auto it = userInfo.find(localizedDescriptionKey);
    // A description that is present but not a string is ignored, giving the generic text.
    if (it != userInfo.end() && it->is_string()) return it->get<std::string>();
  }
  return "The operation couldn't be completed. (" + domain + " error " + std::to_string(code) + ".)";
}

}  // namespace tarvik::network
