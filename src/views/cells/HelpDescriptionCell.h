#pragma once

#include <memory>

#include "tarvik/Enums.h"
#include "tarvik/TarvikAppearance.h"
#include "tarvik/platform/Label.h"
#include "tarvik/platform/TableViewCell.h"

namespace tarvik::views {

// The header row of the ask form: the step's header and sub-header.
class HelpDescriptionCell : public platform::TableViewCell {
 public:
  using TableViewCell::TableViewCell;
  [[nodiscard]] static std::shared_ptr<platform::View> instantiateFromNib();

  std::shared_ptr<platform::Label> headerLabel;
  std::shared_ptr<platform::Label> subHeaderLabel;

  void setMenuType(MenuBarType menuType);
  void setAppearance(std::shared_ptr<TarvikAppearance> appearance);
};

}  // namespace tarvik::views
