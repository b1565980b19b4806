/*
 * Registers the closing overlay's builder under its class name, so the nib loader can create it by
 * that name.
 */
#include "views/confirmation/ConfirmationRegistration.h"

#include "sdk/ObjectExtensions.h"
#include "tarvik/platform/Storyboard.h"
#include "views/confirmation/CloseConfirmationView.h"

namespace tarvik::views {

void registerConfirmationViews() {
  platform::Nib::registerNib(className<CloseConfirmationView>(), CloseConfirmationView::instantiateFromNib);
}

}  // namespace tarvik::views
