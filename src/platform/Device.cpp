/*
 * Reads the machine, system name and release fields from uname. The current device gets an
 * identifier from makeUuidString, made once per process.
 */
#include "tarvik/platform/Device.h"

#include <sys/utsname.h>

#include <cstring>

#include "tarvik/platform/Uuid.h"

namespace tarvik::platform {

Device::Device() : vendorId_(makeUuidString()) {}

Device& Device::current() {
  static Device device;
  return device;
}

std::string Device::machineIdentifier() {
  struct utsname info;
  // Zeroing first means a failed uname yields empty strings, and strnlen keeps the copy within the
  // field even without a terminator.
  std::memset(&info, 0, sizeof info);
  uname(&info);
  return std::string(info.machine, strnlen(info.machine, sizeof info.machine));
}

std::string Device::systemName() const {
  struct utsname info;
  std::memset(&info, 0, sizeof info);
  uname(&info);
  return std::string(info.sysname, strnlen(info.sysname, sizeof info.sysname));
}

std::string Device::systemVersion() const {
  struct utsname info;
  std::memset(&info, 0, sizeof info);
  uname(&info);
  return std::string(info.release, strnlen(info.release, sizeof info.release));
}

Screen& Screen::main() {
  static Screen screen;
  return screen;
}

}  // namespace tarvik::platform
