#include "views/LibraryResources.h"

#include "views/cells/CellsRegistration.h"
#include "views/confirmation/ConfirmationRegistration.h"
#include "views/contact/ContactRegistration.h"
#include "views/dropdown/DropdownRegistration.h"
#include "views/flow/FlowRegistration.h"
#include "views/review/ReviewRegistration.h"

namespace tarvik::views {

// Each area of screens registers its own scenes and nibs. Registering replaces an entry of the same name,
// so calling this again (after a test cleared the registry) brings every scene back.
void registerLibraryResources() {
  registerDropdownViews();
  registerCellViews();
  registerFlowViews();
  registerReviewViews();
  registerContactViews();
  registerConfirmationViews();
}

}  // namespace tarvik::views
