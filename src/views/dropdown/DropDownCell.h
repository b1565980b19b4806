#pragma once

#include <memory>
#include <optional>

#include "tarvik/platform/ImageView.h"
#include "tarvik/platform/IndexPath.h"
#include "tarvik/platform/Label.h"
#include "tarvik/platform/TableViewCell.h"
#include "tarvik/Enums.h"
#include "tarvik/TarvikAppearance.h"
#include "views/dropdown/DropDownCellDelegate.h"

namespace tarvik::views {

// The row of the ask form for a choice made through the dropdown overlay (the ticket form, or a dropdown
// field's value): title, description, the current choice ("--" for none) and a down arrow in a bordered
// box. A tap on the box asks the delegate to open the overlay; the row never opens it itself.
//
// Configure it in this order: the label texts, `isMandatoryField`, the appearance, `indexPath`,
// `delegate`; then validate(), which reads the shown choice and the mandatory flag.
class DropDownCell : public platform::TableViewCell {
 public:
  using TableViewCell::TableViewCell;

  // The row's nib: its views with the outlets connected (loading then runs awakeFromNib()).
  [[nodiscard]] static std::shared_ptr<platform::View> instantiateFromNib();

  std::shared_ptr<platform::Label> titleLabel;
  // The bordered box that takes the tap.
  std::shared_ptr<platform::View> containerView;
  std::shared_ptr<platform::ImageView> arrowImageView;
  // The current choice's title, or "--" for none.
  std::shared_ptr<platform::Label> selectedTitleLabel;
  std::shared_ptr<platform::Label> descriptionLabel;

  bool isMandatoryField = false;
  std::optional<platform::IndexPath> indexPath;
  std::weak_ptr<DropDownCellDelegate> delegate;

  [[nodiscard]] ArrowType arrowType() const { return arrowType_; }
  // Shows the arrow's icon (none for `none`), on every assignment.
  void setArrowType(ArrowType arrowType);
  [[nodiscard]] const std::shared_ptr<TarvikAppearance>& appearance() const { return appearance_; }
  // Sets the title's and the description's fonts from the appearance's family (nothing: the default).
  void setAppearance(std::shared_ptr<TarvikAppearance> appearance);

  // A mandatory row whose choice reads "--" gets a red title; every other row the shared font colour.
  void validate();
  // The box's tap: asks the delegate to open the overlay for this row, when the row knows its place.
  void openDropDown();
  // The box's bottom edge plus the padding below it.
  [[nodiscard]] double actualHeightForDropDown() const;

  void awakeFromNib() override;
  void layoutSubviews() override;

 private:
  static constexpr double bottomPadding = 12;

  ArrowType arrowType_ = ArrowType::down;
  std::shared_ptr<TarvikAppearance> appearance_ = std::make_shared<TarvikAppearance>();
};

}  // namespace tarvik::views
