#pragma once

#include <memory>

#include "tarvik/platform/ImageView.h"
#include "tarvik/platform/Label.h"
#include "tarvik/platform/TableViewCell.h"
#include "tarvik/Enums.h"
#include "tarvik/TarvikAppearance.h"

namespace tarvik::views {

// A row of the dropdown overlay below its header: one choice, with a right arrow that the overlay reveals
// for a choice that opens a further level. The arrow starts hidden.
class DropdownOptionsCell : public platform::TableViewCell {
 public:
  using TableViewCell::TableViewCell;

  // The row's nib: its views with the outlets connected (loading then runs awakeFromNib()).
  [[nodiscard]] static std::shared_ptr<platform::View> instantiateFromNib();

  std::shared_ptr<platform::Label> optionTitleLabel;
  std::shared_ptr<platform::ImageView> arrowImageView;
  // The box around the row's content.
  std::shared_ptr<platform::View> containerView;

  [[nodiscard]] ArrowType arrorType() const { return arrorType_; }
  // Shows the arrow's icon (none for `none`), on every assignment; whether it is hidden stays.
  void setArrorType(ArrowType arrorType);
  [[nodiscard]] const std::shared_ptr<TarvikAppearance>& appearance() const { return appearance_; }
  // Sets the title's font from the appearance's family (nothing: the default).
  void setAppearance(std::shared_ptr<TarvikAppearance> appearance);

  void awakeFromNib() override;
  void layoutSubviews() override;

 private:
  ArrowType arrorType_ = ArrowType::right;
  std::shared_ptr<TarvikAppearance> appearance_ = std::make_shared<TarvikAppearance>();
};

}  // namespace tarvik::views
