/*
 * Builds the dropdown overlay's option row in code rather than from a nib file. The row is a 320
 * by 44 cell whose content view holds a container, which in turn holds the title label and the
 * arrow image. awakeFromNib hides the arrow and lets the title shrink to fit. layoutSubviews
 * places both views from the row's current bounds. setArrorType only swaps the icon, so the
 * overlay must unhide the arrow itself.
 */
#include "views/dropdown/DropdownOptionsCell.h"

#include "views/AppearanceStyling.h"

namespace tarvik::views {
namespace {

constexpr double kRowHeight = 44;
constexpr double kArrowSide = 16;
constexpr double kMargin = 15;

}  // namespace

std::shared_ptr<platform::View> DropdownOptionsCell::instantiateFromNib() {
  auto cell = std::make_shared<DropdownOptionsCell>(platform::Rect(0, 0, 320, kRowHeight));
  cell->containerView = std::make_shared<platform::View>();
  cell->optionTitleLabel = std::make_shared<platform::Label>();
  cell->arrowImageView = std::make_shared<platform::ImageView>();
  cell->contentView()->addSubview(cell->containerView);
  cell->containerView->addSubview(cell->optionTitleLabel);
  cell->containerView->addSubview(cell->arrowImageView);
  // Runs layoutSubviews once so the frames exist before the row is handed out.
  cell->layoutIfNeeded();
  return cell;
}

void DropdownOptionsCell::awakeFromNib() {
  TableViewCell::awakeFromNib();
  // The right arrow is loaded even though it is hidden; revealing it needs only the hidden flag.
  arrowImageView->image = getImage(ArrowType::right);
  arrowImageView->hidden = true;
  optionTitleLabel->adjustsFontSizeToFitWidth = true;
}

void DropdownOptionsCell::layoutSubviews() {
  const auto box = bounds();
  contentView()->setFrame(box);
  containerView->setFrame(box);
  // On a 320 by 44 row: the arrow sits at x 289, y (44 - 16) / 2 = 14; the title gets x 15 and
  // width 289 - 30 = 259, ending 15 points before the arrow.
  const double arrowX = box.width() - kMargin - kArrowSide;
  arrowImageView->setFrame(platform::Rect(arrowX, (box.height() - kArrowSide) / 2, kArrowSide, kArrowSide));
  optionTitleLabel->setFrame(platform::Rect(kMargin, 0, arrowX - 2 * kMargin, box.height()));
}

void DropdownOptionsCell::setArrorType(ArrowType arrorType) {
  arrorType_ = arrorType;
  arrowImageView->image = getImage(arrorType);
}

void DropdownOptionsCell::setAppearance(std::shared_ptr<TarvikAppearance> appearance) {
  appearance_ = appearanceOrDefault(std::move(appearance));
  // The title is always 16-point regular, in the appearance's family.
  applyFont(*optionTitleLabel, appearance_->fontFamilyName, 16, FontType::Regular);
}

}  // namespace tarvik::views
