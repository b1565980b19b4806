/*
 * Maps the class name of the overlay, its header row, its option row and the form's dropdown cell
 * to the factory that builds each one's views. Nibs are loaded by class name, so this must run
 * before any of them is loaded.
 */
#include "views/dropdown/DropdownRegistration.h"

#include "sdk/ObjectExtensions.h"
#include "tarvik/platform/Storyboard.h"
#include "views/dropdown/DropDownCell.h"
#include "views/dropdown/DropDownHeaderCell.h"
#include "views/dropdown/DropDownView.h"
#include "views/dropdown/DropdownOptionsCell.h"

namespace tarvik::views {

void registerDropdownViews() {
  platform::Nib::registerNib(className<DropDownView>(), DropDownView::instantiateFromNib);
  platform::Nib::registerNib(className<DropDownHeaderCell>(), DropDownHeaderCell::instantiateFromNib);
  platform::Nib::registerNib(className<DropdownOptionsCell>(), DropdownOptionsCell::instantiateFromNib);
  platform::Nib::registerNib(className<DropDownCell>(), DropDownCell::instantiateFromNib);
}

}  // namespace tarvik::views
