/*
 * Builds and styles a step-menu tab. A centred title sits above a thin highlight line whose
 * visibility follows the cell's selection, and the appearance sets the title's font and colour and
 * possibly the line's colour.
 */
#include "views/flow/MenuCell.h"

#include "sdk/Constants.h"
#include "views/AppearanceStyling.h"

namespace tarvik::views {
namespace {

// The line's thickness. layoutSubviews gives the title the rest of the height, so a 44-point cell
// has a 41-point title and the line at y 41.
constexpr double kLineHeight = 3;
constexpr double kTitleSize = 11;

}  // namespace

std::shared_ptr<platform::View> MenuCell::instantiateFromNib() {
  auto cell = std::make_shared<MenuCell>(platform::Rect(0, 0, 120, 44));
  cell->titleLabel = std::make_shared<platform::Label>();
  cell->titleLabel->textAlignment = platform::TextAlignment::center;
  cell->titleLabel->textColor = platform::Color::white();
  cell->highlightedLineView = std::make_shared<platform::View>();
  cell->highlightedLineView->backgroundColor = platform::Color::white();
  // Hidden until the cell is selected; customiseMenuSelectionStyle keeps it in step with
  // isSelected().
  cell->highlightedLineView->hidden = true;
  cell->contentView()->addSubview(cell->titleLabel);
  cell->contentView()->addSubview(cell->highlightedLineView);
  return cell;
}

void MenuCell::layoutSubviews() {
  const auto box = bounds();
  contentView()->setFrame(box);
  titleLabel->setFrame(platform::Rect(0, 0, box.width(), box.height() - kLineHeight));
  highlightedLineView->setFrame(platform::Rect(0, box.height() - kLineHeight, box.width(), kLineHeight));
}

void MenuCell::setAppearance(std::shared_ptr<TarvikAppearance> appearance) {
  appearance_ = appearanceOrDefault(std::move(appearance));
  applyFont(*titleLabel, appearance_->fontFamilyName, kTitleSize, FontType::Medium);
  // The default theme keeps the nib's line colour, whatever else the appearance says.
  if (appearance_->themeColor != Constants::themeColor) {
    highlightedLineView->backgroundColor = appearance_->progressBarColor;
  }
  titleLabel->textColor = appearance_->navigationBarFontColor;
}

void MenuCell::setSelected(bool selected, bool animated) {
  // The base class records the new state first, so isSelected() in customiseMenuSelectionStyle
  // reads the value just set.
  CollectionViewCell::setSelected(selected, animated);
  customiseMenuSelectionStyle();
}

void MenuCell::customiseMenuSelectionStyle() {
  highlightedLineView->hidden = !isSelected();
}

}  // namespace tarvik::views
