#include "views/LibraryResources.h"

#include <mutex>

#include "platform/Storyboard.h"
#include "sdk/ObjectExtensions.h"
#include "views/DropDownCell.h"
#include "views/DropDownHeaderCell.h"
#include "views/DropDownView.h"
#include "views/DropdownOptionsCell.h"
#include "views/HelperViewController.h"

namespace tarvik::views {

void registerLibraryResources() {
  static std::once_flag once;
  std::call_once(once, [] {
    platform::Storyboard::registerScene(
        "main", "HelperViewController", [] { return std::make_shared<HelperViewController>(); }, true);
    platform::Nib::registerNib(className<DropDownView>(), DropDownView::instantiateFromNib);
    platform::Nib::registerNib(className<DropDownHeaderCell>(), DropDownHeaderCell::instantiateFromNib);
    platform::Nib::registerNib(className<DropdownOptionsCell>(), DropdownOptionsCell::instantiateFromNib);
    platform::Nib::registerNib(className<DropDownCell>(), DropDownCell::instantiateFromNib);
  });
}

}  // namespace tarvik::views
