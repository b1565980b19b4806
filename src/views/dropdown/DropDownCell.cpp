/*
 * Builds, styles and lays out the ask form's dropdown row. The nib factory creates the labels and
 * the bordered box, and nests the choice label and the arrow inside the box. awakeFromNib then
 * borders the box and sends its taps to openDropDown, which hands the row's index path to the
 * delegate. validate recolours the title from the shown choice, and actualHeightForDropDown
 * measures from the laid-out box.
 */
#include "views/dropdown/DropDownCell.h"

#include "sdk/Constants.h"
#include "views/AppearanceStyling.h"

namespace tarvik::views {
namespace {

constexpr double kMargin = 15;
constexpr double kTitleHeight = 16;
constexpr double kDescriptionHeight = 14;
constexpr double kBoxHeight = 42;
constexpr double kArrowSide = 16;
constexpr platform::Color kMissingChoiceColor{1, 0, 0, 1};

}  // namespace

std::shared_ptr<platform::View> DropDownCell::instantiateFromNib() {
  auto cell = std::make_shared<DropDownCell>(platform::Rect(0, 0, 320, 96));
  cell->selectionStyle = platform::CellSelectionStyle::none;
  cell->titleLabel = std::make_shared<platform::Label>();
  cell->descriptionLabel = std::make_shared<platform::Label>();
  cell->descriptionLabel->numberOfLines = 0;
  cell->containerView = std::make_shared<platform::View>();
  cell->selectedTitleLabel = std::make_shared<platform::Label>();
  cell->arrowImageView = std::make_shared<platform::ImageView>();
  const auto& content = cell->contentView();
  content->addSubview(cell->titleLabel);
  content->addSubview(cell->descriptionLabel);
  content->addSubview(cell->containerView);
  cell->containerView->addSubview(cell->selectedTitleLabel);
  cell->containerView->addSubview(cell->arrowImageView);
  // One layout pass gives every view a frame before anything reads them, such as
  // actualHeightForDropDown.
  cell->layoutIfNeeded();
  return cell;
}

void DropDownCell::awakeFromNib() {
  TableViewCell::awakeFromNib();
  containerView->layer.borderWidth = 1.0;
  containerView->layer.borderColor = Constants::borderColor;
  setArrowType(ArrowType::down);
  selectedTitleLabel->adjustsFontSizeToFitWidth = true;
  titleLabel->adjustsFontSizeToFitWidth = true;
  titleLabel->textColor = Constants::fontColor;
  containerView->addTapRecognizer(this, &DropDownCell::openDropDown);
}

void DropDownCell::layoutSubviews() {
  const auto box = bounds();
  const double width = box.width() - 2 * kMargin;
  contentView()->setFrame(box);
  titleLabel->setFrame(platform::Rect(kMargin, 8, width, kTitleHeight));
  descriptionLabel->setFrame(platform::Rect(kMargin, titleLabel->frame().maxY(), width, kDescriptionHeight));
  // At 320 points wide the width is 290, the title spans y 8–24, the description 24–38 and the box
  // 42–84, so actualHeightForDropDown gives 84 + 12 = 96, the starting height.
  containerView->setFrame(platform::Rect(kMargin, descriptionLabel->frame().maxY() + 4, width, kBoxHeight));
  // The arrow and the choice label live inside the box, so these x values are box coordinates: at
  // width 290 the arrow sits at 259 and the label spans 10 to 249.
  const double arrowX = width - kMargin - kArrowSide;
  arrowImageView->setFrame(platform::Rect(arrowX, (kBoxHeight - kArrowSide) / 2, kArrowSide, kArrowSide));
  selectedTitleLabel->setFrame(platform::Rect(10, 0, arrowX - 20, kBoxHeight));
}

void DropDownCell::setArrowType(ArrowType arrowType) {
  arrowType_ = arrowType;
  arrowImageView->image = getImage(arrowType);
}

void DropDownCell::setAppearance(std::shared_ptr<TarvikAppearance> appearance) {
  appearance_ = appearanceOrDefault(std::move(appearance));
  applyFont(*titleLabel, appearance_->fontFamilyName, 12, FontType::Medium);
  applyFont(*descriptionLabel, appearance_->fontFamilyName, 10, FontType::BoldItalic);
}

void DropDownCell::validate() {
  const bool missing = isMandatoryField && selectedTitleLabel->text() == Constants::doubleHyphen;
  titleLabel->textColor = missing ? kMissingChoiceColor : Constants::fontColor;
}

void DropDownCell::openDropDown() {
  // Holds the row for the whole call, so the delegate's work cannot free it midway.
  auto keep = shared_from_this();
  // A row that has not yet been given its place asks for nothing.
  if (!indexPath) return;
  if (auto owner = delegate.lock()) owner->showDropDown(*indexPath);
}

double DropDownCell::actualHeightForDropDown() const {
  return containerView->frame().origin.y + containerView->frame().height() + bottomPadding;
}

}  // namespace tarvik::views
