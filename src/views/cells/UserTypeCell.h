#pragma once

#include <memory>

#include "tarvik/TarvikAppearance.h"
#include "tarvik/platform/Button.h"
#include "tarvik/platform/CollectionViewCell.h"
#include "views/cells/UserTypeCellDelagate.h"

namespace tarvik::views {

// One persona's tile: a button titled with the persona's button text, filled with the theme colour while
// the tile is selected. Its tag holds its item index.
class UserTypeCell : public platform::CollectionViewCell {
 public:
  using CollectionViewCell::CollectionViewCell;

  // The tile's nib: its views with the outlets connected (loading then runs awakeFromNib()).
  [[nodiscard]] static std::shared_ptr<platform::View> instantiateFromNib();

  std::shared_ptr<platform::Button> userTypeBtn;
  std::weak_ptr<UserTypeCellDelagate> delegate;

  [[nodiscard]] const std::shared_ptr<TarvikAppearance>& appearance() const { return appearance_; }
  // Sets the title's font (bold, 12) only when the family differs from the previous appearance's.
  void setAppearance(std::shared_ptr<TarvikAppearance> appearance);

  // Every assignment, also of the same value, restyles the tile.
  void setSelected(bool selected, bool animated = false) override;
  // The look of the current selection.
  void customiseBtnStyle();
  // The button's tap: the tile takes the selected look, then reports its index.
  void userTypeBtnAction();

 private:
  std::shared_ptr<TarvikAppearance> appearance_ = std::make_shared<TarvikAppearance>();
};

}  // namespace tarvik::views
