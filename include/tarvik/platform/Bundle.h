#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace tarvik::platform {

// A folder of resources. The host app's main bundle is the folder of its executable unless the host names
// another; it carries the host's string table (translations keyed by the English text) and its
// information list (keys such as "NSPhotoLibraryUsageDescription").
class Bundle {
 public:
  explicit Bundle(std::filesystem::path path);

  // The bundle at that folder, or nothing when there is no such folder.
  [[nodiscard]] static std::shared_ptr<Bundle> atPath(const std::filesystem::path& path);
  // The host app's main bundle (process-wide, as on the platform).
  [[nodiscard]] static Bundle& main();
  // Points the main bundle at another folder (a host app whose resources live elsewhere, or a test).
  static void setMainPath(const std::filesystem::path& path);
  // The main bundle as the process started: the executable's folder, no strings, no information list.
  static void resetMain();

  [[nodiscard]] const std::filesystem::path& bundlePath() const { return path_; }
  // "<bundle>/Frameworks", where an app keeps the frameworks it embeds.
  [[nodiscard]] std::filesystem::path privateFrameworksPath() const { return path_ / "Frameworks"; }
  // "<bundle>/<name>.<type>" when that file exists.
  [[nodiscard]] std::optional<std::filesystem::path> pathForResource(const std::string& name,
                                                                     const std::string& type) const;

  // The translation of `key` in the default string table, or `key` itself when there is none.
  [[nodiscard]] std::string localizedString(const std::string& key) const;
  void setLocalizedStrings(std::map<std::string, std::string> table);
  [[nodiscard]] std::optional<std::string> infoValue(const std::string& key) const;
  void setInfoValue(const std::string& key, std::optional<std::string> value);

 private:
  std::filesystem::path path_;
  mutable std::mutex mutex_;
  std::map<std::string, std::string> strings_;
  std::map<std::string, std::string> info_;
};

}  // namespace tarvik::platform
