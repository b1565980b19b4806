#pragma once

#include <filesystem>
#include <string>

namespace tarvik::support {

// A folder of the test's own under the temp folder, its name made unique with a uuid so that runs side by
// side never share or delete each other's files; removed with all it holds when the scratch folder ends.
class ScratchFolder {
 public:
  // `purpose` starts the folder's name, to tell whose it is.
  explicit ScratchFolder(const std::string& purpose);
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  [[nodiscard]] const std::filesystem::path& path() const { return path_; }
  [[nodiscard]] std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

}  // namespace tarvik::support
