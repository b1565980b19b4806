/*
 * Describes a switch as on or off, adding disabled when it is not enabled, as in "off disabled".
 */
#include "tarvik/platform/Switch.h"

namespace tarvik::platform {

std::string Switch::describeState() const {
  std::string out = on_ ? "on" : "off";
  if (!isEnabled()) out += " disabled";
  return out;
}

}  // namespace tarvik::platform
