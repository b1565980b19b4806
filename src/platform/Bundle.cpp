/*
 * Represents a folder of resources. The main bundle defaults to the folder of the running
 * executable, or to the working directory when /proc/self/exe cannot be read. Resources are looked
 * up as plain files in that folder. The bundle also keeps in-memory tables of localized strings
 * and info values, guarded by its mutex. setMainPath and resetMain change the one shared main
 * bundle in place.
 */
#include "tarvik/platform/Bundle.h"

#include <unistd.h>

#include <system_error>

namespace tarvik::platform {
namespace {

std::filesystem::path executableFolder() {
  std::error_code error;
  const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::current_path() : self.parent_path();
}

}  // namespace

Bundle::Bundle(std::filesystem::path path) : path_(std::move(path)) {}

std::shared_ptr<Bundle> Bundle::atPath(const std::filesystem::path& path) {
  std::error_code error;
  // Only an existing directory makes a bundle; an empty path or a regular file gives null.
  if (path.empty() || !std::filesystem::is_directory(path, error)) return nullptr;
  return std::make_shared<Bundle>(path);
}

Bundle& Bundle::main() {
  static Bundle bundle(executableFolder());
  return bundle;
}

void Bundle::setMainPath(const std::filesystem::path& path) {
  Bundle& bundle = main();
  std::lock_guard lock(bundle.mutex_);
  bundle.path_ = path;
}

void Bundle::resetMain() {
  Bundle& bundle = main();
  std::lock_guard lock(bundle.mutex_);
  bundle.path_ = executableFolder();
  bundle.strings_.clear();
  bundle.info_.clear();
}

std::optional<std::filesystem::path> Bundle::pathForResource(const std::string& name,
                                                             const std::string& type) const {
  // A name with a slash or ".." is refused, so a lookup cannot leave the bundle folder.
  if (name.empty() || name.find('/') != std::string::npos || name.find("..") != std::string::npos) {
    return std::nullopt;
  }
  // For example, name "icon" with type "png" looks for icon.png; an empty type uses the name as it
  // is.
  std::filesystem::path file = path_ / (type.empty() ? name : name + "." + type);
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
  return file;
}

std::string Bundle::localizedString(const std::string& key) const {
  std::lock_guard lock(mutex_);
  auto it = strings_.find(key);
  // A missing key comes back unchanged as its own text.
  return it == strings_.end() ? key : it->second;
}

void Bundle::setLocalizedStrings(std::map<std::string, std::string> table) {
  std::lock_guard lock(mutex_);
  strings_ = std::move(table);
}

std::optional<std::string> Bundle::infoValue(const std::string& key) const {
  std::lock_guard lock(mutex_);
  auto it = info_.find(key);
  if (it == info_.end()) return std::nullopt;
  return it->second;
}

void Bundle::setInfoValue(const std::string& key, std::optional<std::string> value) {
  std::lock_guard lock(mutex_);
  if (value) {
    info_[key] = *value;
  } else {
    info_.erase(key);
  }
}

}  // namespace tarvik::platform
