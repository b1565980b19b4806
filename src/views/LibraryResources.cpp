#include "views/LibraryResources.h"

#include <mutex>

#include "platform/Storyboard.h"
#include "views/HelperViewController.h"

namespace tarvik::views {

void registerLibraryResources() {
  static std::once_flag once;
  std::call_once(once, [] {
    platform::Storyboard::registerScene(
        "main", "HelperViewController", [] { return std::make_shared<HelperViewController>(); }, true);
  });
}

}  // namespace tarvik::views
