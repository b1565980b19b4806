/*
 * Maps the operating system's machine identifier to a `DeviceModel`, and each model to its display
 * text. `deviceType` asks the platform for the identifier, and `deviceModel` looks it up in a
 * static table that is built on first use. `rawValue` indexes a fixed array by the enum's numeric
 * value, so that array must list its texts in exactly the enum's declaration order. Many
 * identifiers can map to one model. Any identifier missing from the table yields `unrecognized`.
 */
#include "sdk/DeviceModel.h"

#include <array>
#include <unordered_map>

#include "tarvik/platform/Device.h"

namespace tarvik {
namespace {

using M = DeviceModel;

// Position i holds the text for the enumerator whose value is i: index 0 (`simulator`) gives
// "simulator-sandbox" and index 35 (`unrecognized`) gives "?unrecognized?". Listing more texts
// than `kDeviceModelCount` fails to compile.
constexpr std::array<const char*, kDeviceModelCount> kDisplayTexts = {"simulator-sandbox",
                                                                      "iPod 1",
                                                                      "iPod 2",
                                                                      "iPod 3",
                                                                      "iPod 4",
                                                                      "iPod 5",
                                                                      "iPad 2",
                                                                      "iPad 3",
                                                                      "iPad 4",
                                                                      "iPhone 4",
                                                                      "iPhone 4S",
                                                                      "iPhone 5",
                                                                      "iPhone 5S",
                                                                      "iPhone 5C",
                                                                      "iPad Mini 1",
                                                                      "iPad Mini 2",
                                                                      "iPad Mini 3",
                                                                      "iPad Air 1",
                                                                      "iPad Air 2",
                                                                      "iPad Pro 9.7\"",
                                                                      "iPad Pro 9.7\" cellular",
                                                                      "iPad Pro 10.5\"",
                                                                      "iPad Pro 10.5\" cellular",
                                                                      "iPad Pro 12.9\"",
                                                                      "iPad Pro 12.9\" cellular",
                                                                      "iPhone 6",
                                                                      "iPhone 6 Plus",
                                                                      "iPhone 6S",
                                                                      "iPhone 6S Plus",
                                                                      "iPhone SE",
                                                                      "iPhone 7",
                                                                      "iPhone 7 Plus",
                                                                      "iPhone 8",
                                                                      "iPhone 8 Plus",
                                                                      "iPhone X",
                                                                      "?unrecognized?"};

// The function-local static is built once, on the first call, and C++ makes that initialisation
// thread-safe. The keys are views of string literals, which have static storage, so the views
// never dangle.
const std::unordered_map<std::string_view, DeviceModel>& identifierTable() {
  // Both simulator architectures map to `simulator`. Identifier numbers do not follow model names:
  // "iPad3,4" is an `iPad4` and "iPad4,1" is an `iPadAir1`.
  static const std::unordered_map<std::string_view, DeviceModel> table = {
      {"i386", M::simulator},          {"x86_64", M::simulator},
      {"iPod1,1", M::iPod1},           {"iPod2,1", M::iPod2},
      {"iPod3,1", M::iPod3},           {"iPod4,1", M::iPod4},
      {"iPod5,1", M::iPod5},           {"iPad2,1", M::iPad2},
      {"iPad2,2", M::iPad2},           {"iPad2,3", M::iPad2},
      {"iPad2,4", M::iPad2},           {"iPad3,1", M::iPad3},
      {"iPad3,2", M::iPad3},           {"iPad3,3", M::iPad3},
      {"iPad3,4", M::iPad4},           {"iPad3,5", M::iPad4},
      {"iPad3,6", M::iPad4},           {"iPhone3,1", M::iPhone4},
      {"iPhone3,2", M::iPhone4},       {"iPhone3,3", M::iPhone4},
      {"iPhone4,1", M::iPhone4S},      {"iPhone5,1", M::iPhone5},
      {"iPhone5,2", M::iPhone5},       {"iPhone6,1", M::iPhone5S},
      {"iPhone6,2", M::iPhone5S},      {"iPhone5,3", M::iPhone5C},
      {"iPhone5,4", M::iPhone5C},      {"iPad2,5", M::iPadMini1},
      {"iPad2,6", M::iPadMini1},       {"iPad2,7", M::iPadMini1},
      {"iPad4,4", M::iPadMini2},       {"iPad4,5", M::iPadMini2},
      {"iPad4,6", M::iPadMini2},       {"iPad4,7", M::iPadMini3},
      {"iPad4,8", M::iPadMini3},       {"iPad4,9", M::iPadMini3},
      {"iPad4,1", M::iPadAir1},        {"iPad4,2", M::iPadAir2},
      {"iPad6,3", M::iPadPro9_7},      {"iPad6,11", M::iPadPro9_7},
      {"iPad6,4", M::iPadPro9_7_cell}, {"iPad6,12", M::iPadPro9_7_cell},
      {"iPad7,3", M::iPadPro10_5},     {"iPad7,4", M::iPadPro10_5_cell},
      {"iPad6,7", M::iPadPro12_9},     {"iPad6,8", M::iPadPro12_9_cell},
      {"iPhone7,2", M::iPhone6},       {"iPhone7,1", M::iPhone6plus},
      {"iPhone8,1", M::iPhone6S},      {"iPhone8,2", M::iPhone6Splus},
      {"iPhone8,4", M::iPhoneSE},      {"iPhone9,1", M::iPhone7},
      {"iPhone9,3", M::iPhone7},       {"iPhone9,2", M::iPhone7plus},
      {"iPhone9,4", M::iPhone7plus},   {"iPhone10,1", M::iPhone8},
      {"iPhone10,2", M::iPhone8plus},  {"iPhone10,3", M::iPhoneX},
      {"iPhone10,6", M::iPhoneX},
  };
  return table;
}

}  // namespace

// `at` throws `std::out_of_range` for a value cast from an integer outside 0..35 instead of
// reading past the array.
std::string rawValue(DeviceModel model) {
  return kDisplayTexts.at(static_cast<std::size_t>(model));
}

DeviceModel deviceModel(std::string_view machineIdentifier) {
  const auto& table = identifierTable();
  // The lookup is exact and case-sensitive: "iPhone10,6" gives `iPhoneX`, while "iphone10,6" or a
  // trailing space gives `unrecognized`.
  auto it = table.find(machineIdentifier);
  return it == table.end() ? DeviceModel::unrecognized : it->second;
}

DeviceModel deviceType() {
  // Queries the platform on every call; the result is not cached here.
  return deviceModel(platform::Device::machineIdentifier());
}

}  // namespace tarvik
