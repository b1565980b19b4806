/*
 * Registers the nib factories of the contact options overlay and its tile under their class names,
 * so nib loads by those names build them.
 */
#include "views/contact/ContactRegistration.h"

#include "sdk/ObjectExtensions.h"
#include "tarvik/platform/Storyboard.h"
#include "views/contact/ContactCell.h"
#include "views/contact/ContactFormView.h"

namespace tarvik::views {

void registerContactViews() {
  platform::Nib::registerNib(className<ContactFormView>(), ContactFormView::instantiateFromNib);
  platform::Nib::registerNib(className<ContactCell>(), ContactCell::instantiateFromNib);
}

}  // namespace tarvik::views
