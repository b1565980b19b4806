#pragma once

#include <string>

#include "tarvik/platform/Geometry.h"

namespace tarvik::platform {

enum class DeviceOrientation {
  unknown,
  portrait,
  portraitUpsideDown,
  landscapeLeft,
  landscapeRight,
  faceUp,
  faceDown
};

// Facts about the machine the library runs on. Orientation and screen bounds are set by the host's
// windowing layer (or a test); the rest is read from the operating system.
class Device {
 public:
  [[nodiscard]] static Device& current();

  // The operating system's machine identifier: uname's "machine" field.
  [[nodiscard]] static std::string machineIdentifier();
  [[nodiscard]] std::string systemName() const;
  [[nodiscard]] std::string systemVersion() const;
  // Stable for the life of the process, as the platform's vendor identifier is for an installed app.
  [[nodiscard]] const std::string& identifierForVendor() const { return vendorId_; }

  static constexpr DeviceOrientation kInitialOrientation = DeviceOrientation::portrait;
  DeviceOrientation orientation = kInitialOrientation;

 private:
  Device();
  std::string vendorId_;
};

// The main screen's bounds, in points.
class Screen {
 public:
  [[nodiscard]] static Screen& main();
  static constexpr Rect kInitialBounds{0, 0, 375, 812};
  Rect bounds = kInitialBounds;
};

}  // namespace tarvik::platform
