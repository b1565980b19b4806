#pragma once

#include "tarvik/platform/Device.h"
#include "tarvik/platform/Geometry.h"

namespace tarvik {

// Upright or upside down: portrait; on its side: landscape; flat or unknown: taller than wide.
[[nodiscard]] inline bool isPortraitOrientation(const platform::Rect& fallback) {
  switch (platform::Device::current().orientation) {
    case platform::DeviceOrientation::portrait:
    case platform::DeviceOrientation::portraitUpsideDown:
      return true;
    case platform::DeviceOrientation::landscapeLeft:
    case platform::DeviceOrientation::landscapeRight:
      return false;
    default:
      return fallback.height() > fallback.width();
  }
}

}  // namespace tarvik
