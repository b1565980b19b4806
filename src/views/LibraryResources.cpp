#include "views/LibraryResources.h"

#include <mutex>

#include "views/cells/CellsRegistration.h"
#include "views/confirmation/ConfirmationRegistration.h"
#include "views/contact/ContactRegistration.h"
#include "views/dropdown/DropdownRegistration.h"
#include "views/flow/FlowRegistration.h"
#include "views/review/ReviewRegistration.h"

namespace tarvik::views {

// Each area of screens registers its own scenes and nibs.
void registerLibraryResources() {
  static std::once_flag once;
  std::call_once(once, [] {
    registerDropdownViews();
    registerCellViews();
    registerFlowViews();
    registerReviewViews();
    registerContactViews();
    registerConfirmationViews();
  });
}

}  // namespace tarvik::views
