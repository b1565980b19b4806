#pragma once

#include <optional>

#include "tarvik/platform/IndexPath.h"

namespace tarvik::views {

// What a solution row asks of the review screen: it never opens, closes or sizes itself.
class SolutionsCellDelegate {
 public:
  virtual ~SolutionsCellDelegate() = default;
  // The person asked to open (`isExpanded` true) or close the row; the cell's own state is unchanged.
  virtual void arrowBtnAction(std::optional<platform::IndexPath> indexPath, bool isExpanded) = 0;
  // The row's own solved button was pressed (after its "deflection" event).
  virtual void needHelpAction() = 0;
  // The page that the row at `indexPath` loaded measured `height` points when it loaded.
  virtual void loadTableView(platform::IndexPath indexPath, double height) = 0;
  // That page's height changed after it loaded (a late image, a <details> opened or closed), or the page
  // has found whether its height follows its view's (`followsView`: true or false, as it last found; none
  // while it has not found out).
  virtual void pageHeightChanged(platform::IndexPath indexPath, double height,
                                 std::optional<bool> followsView) = 0;
};

}  // namespace tarvik::views
