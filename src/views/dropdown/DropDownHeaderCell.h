#pragma once

#include <memory>

#include "tarvik/platform/Button.h"
#include "tarvik/platform/ImageView.h"
#include "tarvik/platform/Label.h"
#include "tarvik/platform/LayoutConstraint.h"
#include "tarvik/platform/TableViewCell.h"
#include "tarvik/TarvikAppearance.h"
#include "views/dropdown/DropdownHeaderCellDelegate.h"

namespace tarvik::views {

// The first row of the dropdown overlay: a title, a back arrow shown below the top level of an option
// tree, and an underlined Cancel button that reports to the delegate.
//
// Outlets are the views of the row's own tree; holding them strongly makes no cycle, since a view holds
// its superview weakly.
class DropDownHeaderCell : public platform::TableViewCell {
 public:
  using TableViewCell::TableViewCell;

  // The title constraint's constant with the back arrow shown, and with it hidden.
  static constexpr double leadingConstant = 5;
  static constexpr double leadingConstantWithNoImageView = -10;

  // The row's nib: its views with the outlets connected (loading then runs awakeFromNib()).
  [[nodiscard]] static std::shared_ptr<platform::View> instantiateFromNib();

  std::shared_ptr<platform::Label> optionTitleLabel;
  std::shared_ptr<platform::ImageView> arrowImageView;
  std::shared_ptr<platform::Button> cancelBtn;
  // Places the title after the back arrow.
  std::shared_ptr<platform::LayoutConstraint> titleLabelXConstraint;
  std::weak_ptr<DropdownHeaderCellDelegate> delegate;

  [[nodiscard]] bool showImageView() const { return showImageView_; }
  // Shows or hides the back arrow and moves the title with it, on every assignment.
  void setShowImageView(bool showImageView);
  [[nodiscard]] const std::shared_ptr<TarvikAppearance>& appearance() const { return appearance_; }
  // Sets the title's and the Cancel button's fonts from the appearance's family (nothing: the default).
  void setAppearance(std::shared_ptr<TarvikAppearance> appearance);

  void awakeFromNib() override;
  void layoutSubviews() override;
  // The Cancel button's action.
  void cancelBtnAction();

 private:
  bool showImageView_ = true;
  std::shared_ptr<TarvikAppearance> appearance_ = std::make_shared<TarvikAppearance>();
};

}  // namespace tarvik::views
