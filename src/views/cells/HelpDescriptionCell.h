#pragma once

#include <memory>

#include "tarvik/Enums.h"
#include "tarvik/FormSettings.h"
#include "tarvik/TarvikAppearance.h"
#include "tarvik/platform/Label.h"
#include "tarvik/platform/TableViewCell.h"

namespace tarvik::views {

// The first row of the ask form: the step's header over its sub-header. It only displays.
//
// Configure it in this order: setMenuType(), setAppearance(), then showInstruction() (or a text written
// straight into `subHeaderLabel`).
class HelpDescriptionCell : public platform::TableViewCell {
 public:
  using TableViewCell::TableViewCell;

  // The row's nib: its views with the outlets connected (loading then runs awakeFromNib()).
  [[nodiscard]] static std::shared_ptr<platform::View> instantiateFromNib();

  std::shared_ptr<platform::Label> headerLabel;
  std::shared_ptr<platform::Label> subHeaderLabel;

  [[nodiscard]] MenuBarType menuType() const { return menuType_; }
  // Every assignment writes the step's header and sub-header.
  void setMenuType(MenuBarType menuType);
  [[nodiscard]] const std::shared_ptr<TarvikAppearance>& appearance() const { return appearance_; }
  // Every assignment sets the header's (light, 28) and the sub-header's (regular, 16) fonts.
  void setAppearance(std::shared_ptr<TarvikAppearance> appearance);

  // The host's instruction for the step in place of its sub-header: the pre-question form's in the Ask
  // step, the pre-contact form's in the Complete step, when that form is shown and its instruction is
  // not empty. Otherwise the sub-header stays.
  void showInstruction(const FormSettings& settings);

  void awakeFromNib() override;

 private:
  MenuBarType menuType_ = MenuBarType::Ask;
  std::shared_ptr<TarvikAppearance> appearance_ = std::make_shared<TarvikAppearance>();
};

}  // namespace tarvik::views
