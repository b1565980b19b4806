#pragma once

#include <string>
#include <string_view>

namespace tarvik {

// The device models the library knows, each identified by its display text.
enum class DeviceModel {
  simulator,
  iPod1,
  iPod2,
  iPod3,
  iPod4,
  iPod5,
  iPad2,
  iPad3,
  iPad4,
  iPhone4,
  iPhone4S,
  iPhone5,
  iPhone5S,
  iPhone5C,
  iPadMini1,
  iPadMini2,
  iPadMini3,
  iPadAir1,
  iPadAir2,
  iPadPro9_7,
  iPadPro9_7_cell,
  iPadPro10_5,
  iPadPro10_5_cell,
  iPadPro12_9,
  iPadPro12_9_cell,
  iPhone6,
  iPhone6plus,
  iPhone6S,
  iPhone6Splus,
  iPhoneSE,
  iPhone7,
  iPhone7plus,
  iPhone8,
  iPhone8plus,
  iPhoneX,
  unrecognized
};
inline constexpr int kDeviceModelCount = 36;

// The display text sent as "mobile-device-model".
[[nodiscard]] std::string rawValue(DeviceModel model);
// The model of a machine identifier (exact, case-sensitive); `unrecognized` for any other text.
[[nodiscard]] DeviceModel deviceModel(std::string_view machineIdentifier);
// The model of this machine, from the operating system's machine identifier.
[[nodiscard]] DeviceModel deviceType();

}  // namespace tarvik
