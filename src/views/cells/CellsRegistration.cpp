/*
 * Binds seven form cell classes, by the name className<T>() gives each, to the factory that builds
 * that class's views and outlets. Run registerCellViews() before any table or collection view
 * creates these cells by name. The names are the same keys the cells use among themselves, so
 * registration and lookup must both go through className<T>().
 */
#include "views/cells/CellsRegistration.h"

#include "sdk/ObjectExtensions.h"
#include "tarvik/platform/Storyboard.h"
#include "views/cells/AttachmentCell.h"
#include "views/cells/HelpDescriptionCell.h"
#include "views/cells/QuestionTextViewCell.h"
#include "views/cells/SwitchTableViewCell.h"
#include "views/cells/TextFieldCell.h"
#include "views/cells/UserCell.h"
#include "views/cells/UserTypeCell.h"

namespace tarvik::views {

void registerCellViews() {
  platform::Nib::registerNib(className<HelpDescriptionCell>(), HelpDescriptionCell::instantiateFromNib);
  platform::Nib::registerNib(className<QuestionTextViewCell>(), QuestionTextViewCell::instantiateFromNib);
  platform::Nib::registerNib(className<TextFieldCell>(), TextFieldCell::instantiateFromNib);
  platform::Nib::registerNib(className<SwitchTableViewCell>(), SwitchTableViewCell::instantiateFromNib);
  // UserCell registers UserTypeCell again inside its own collection view, under this same class
  // name, and dequeues its tiles by it.
  platform::Nib::registerNib(className<UserCell>(), UserCell::instantiateFromNib);
  platform::Nib::registerNib(className<UserTypeCell>(), UserTypeCell::instantiateFromNib);
  platform::Nib::registerNib(className<AttachmentCell>(), AttachmentCell::instantiateFromNib);
}

}  // namespace tarvik::views
