#include "support/ScratchFolder.h"

#include <system_error>

#include "tarvik/platform/Uuid.h"

namespace tarvik::support {

ScratchFolder::ScratchFolder(const std::string& purpose)
    : path_(std::filesystem::temp_directory_path() /
            ("tarvik-" + purpose + "-" + platform::makeUuidString())) {
  std::filesystem::create_directories(path_);
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;  // a destructor never throws; what is left lies under a name no one else uses
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace tarvik::support
