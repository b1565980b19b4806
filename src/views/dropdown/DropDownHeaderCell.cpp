/*
 * Builds and lays out the dropdown overlay's header row. The nib factory creates the back arrow,
 * the title and the Cancel button. It keeps a constraint whose constant is the gap from the arrow
 * to the title, and sends button taps to cancelBtnAction, which forwards them to the delegate.
 * setShowImageView hides the arrow and swaps that constant, and layoutSubviews places the title
 * from it.
 */
#include "views/dropdown/DropDownHeaderCell.h"

#include "tarvik/platform/AttributedString.h"
#include "sdk/Constants.h"
#include "tarvik/Enums.h"
#include "views/AppearanceStyling.h"

namespace tarvik::views {
namespace {

constexpr double kRowHeight = 50;
constexpr double kArrowSide = 20;
constexpr double kMargin = 10;
constexpr double kCancelWidth = 70;

}  // namespace

std::shared_ptr<platform::View> DropDownHeaderCell::instantiateFromNib() {
  auto cell = std::make_shared<DropDownHeaderCell>(platform::Rect(0, 0, 320, kRowHeight));
  cell->selectionStyle = platform::CellSelectionStyle::none;
  const auto& content = cell->contentView();
  cell->arrowImageView = std::make_shared<platform::ImageView>();
  cell->optionTitleLabel = std::make_shared<platform::Label>();
  cell->cancelBtn = std::make_shared<platform::Button>();
  content->addSubview(cell->arrowImageView);
  content->addSubview(cell->optionTitleLabel);
  content->addSubview(cell->cancelBtn);
  // Starts at the arrow-shown gap, matching the initial true value of showImageView_.
  cell->titleLabelXConstraint = cell->addConstraint("titleLabelX", leadingConstant);
  cell->cancelBtn->addTarget(cell.get(), &DropDownHeaderCell::cancelBtnAction,
                             platform::ControlEvent::touchUpInside);
  cell->layoutIfNeeded();
  return cell;
}

void DropDownHeaderCell::awakeFromNib() {
  TableViewCell::awakeFromNib();
  platform::TextAttributes attributes;
  attributes.underlineStyle = platform::UnderlineStyle::single;
  attributes.font = platform::Font::named("HelveticaNeue", 16);
  attributes.foregroundColor = platform::Color{77 / 255.0, 77 / 255.0, 77 / 255.0, 1};
  cancelBtn->setAttributedTitle(platform::AttributedString{Constants::cancel(), attributes});
  arrowImageView->image = getImage(ArrowType::left);
  cancelBtn->setTitle(Constants::cancel());
}

void DropDownHeaderCell::layoutSubviews() {
  const auto box = bounds();
  contentView()->setFrame(box);
  // Centres the arrow vertically: a 50-point row puts it at y 15.
  const double middle = (box.height() - kArrowSide) / 2;
  arrowImageView->setFrame(platform::Rect(kMargin, middle, kArrowSide, kArrowSide));
  // The arrow keeps its frame even when hidden, so the title starts at 30 + 5 = 35 with the arrow
  // and at 30 − 10 = 20 without it.
  const double titleX = arrowImageView->frame().maxX() + titleLabelXConstraint->constant;
  // On a 320-point row Cancel spans 240–310, and with the arrow shown the title spans 35–230.
  cancelBtn->setFrame(platform::Rect(box.width() - kCancelWidth - kMargin, 0, kCancelWidth, box.height()));
  optionTitleLabel->setFrame(
      platform::Rect(titleX, 0, cancelBtn->frame().origin.x - kMargin - titleX, box.height()));
}

void DropDownHeaderCell::setShowImageView(bool showImageView) {
  showImageView_ = showImageView;
  arrowImageView->hidden = !showImageView;
  titleLabelXConstraint->constant = showImageView ? leadingConstant : leadingConstantWithNoImageView;
  // layoutSubviews reads the constant, so the title only moves on the next layout pass.
  setNeedsLayout();
}

void DropDownHeaderCell::setAppearance(std::shared_ptr<TarvikAppearance> appearance) {
  appearance_ = appearanceOrDefault(std::move(appearance));
  applyFont(*optionTitleLabel, appearance_->fontFamilyName, 16, FontType::Bold);
  applyFont(*cancelBtn->titleLabel(), appearance_->fontFamilyName, 15, FontType::Regular);
}

void DropDownHeaderCell::cancelBtnAction() {
  // Holds the row alive while the delegate runs.
  auto keep = shared_from_this();
  if (auto owner = delegate.lock()) owner->cancelBtnAction();
}

}  // namespace tarvik::views
