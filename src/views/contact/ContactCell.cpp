/*
 * Builds and fills one contact option tile. The factory lays out the type button, the description
 * and the action button, and routes taps on both buttons and on the content view to contactAction,
 * which reports the tag through the weak delegate. awakeFromNib adds the borders, and
 * layoutSubviews refits the three views to the tile's current size. setSupportOption copies the
 * option into the views using the theme already set, which is why the appearance must come first.
 */
#include "views/contact/ContactCell.h"

#include "sdk/Constants.h"
#include "views/AppearanceStyling.h"

namespace tarvik::views {
namespace {

constexpr double kWidth = 166;
constexpr double kHeight = 161;

}  // namespace

std::shared_ptr<platform::View> ContactCell::instantiateFromNib() {
  auto cell = std::make_shared<ContactCell>(platform::Rect(0, 0, kWidth, kHeight));
  // These starting frames match what layoutSubviews computes for a 166 × 161 tile.
  cell->contactTypeBtn = std::make_shared<platform::Button>(platform::Rect(8, 10, kWidth - 16, 40));
  cell->contactDescription = std::make_shared<platform::Label>(platform::Rect(8, 54, kWidth - 16, 52));
  cell->contactDescription->numberOfLines = 0;
  cell->contactDescription->textAlignment = platform::TextAlignment::center;
  cell->contactBtn = std::make_shared<platform::Button>(platform::Rect(12, kHeight - 46, kWidth - 24, 34));
  const auto& content = cell->contentView();
  content->addSubview(cell->contactTypeBtn);
  content->addSubview(cell->contactDescription);
  content->addSubview(cell->contactBtn);
  // The whole tile, and both of its buttons, take the tap.
  cell->contactBtn->addTarget(cell.get(), &ContactCell::contactAction, platform::ControlEvent::touchUpInside);
  cell->contactTypeBtn->addTarget(cell.get(), &ContactCell::contactAction,
                                  platform::ControlEvent::touchUpInside);
  content->addTapRecognizer(cell.get(), &ContactCell::contactAction);
  return cell;
}

void ContactCell::awakeFromNib() {
  CollectionViewCell::awakeFromNib();
  contentView()->layer.cornerRadius = 5;
  contentView()->layer.borderColor = Constants::borderColor;
  contentView()->layer.borderWidth = 1;
  contactBtn->layer.cornerRadius = 5;
  contactBtn->layer.borderWidth = 1;
}

void ContactCell::layoutSubviews() {
  CollectionViewCell::layoutSubviews();
  const double width = bounds().width();
  const double height = bounds().height();
  contactTypeBtn->setFrame(platform::Rect(8, 10, width - 16, 40));
  // The description fills the space between the type button, whose bottom is at 50, and the action
  // button. For a height of 161 it is 53 points tall at y 54.
  contactDescription->setFrame(platform::Rect(8, 54, width - 16, height - 108));
  // The action button ends 12 points above the tile's bottom edge.
  contactBtn->setFrame(platform::Rect(12, height - 46, width - 24, 34));
}

void ContactCell::setSupportOption(std::shared_ptr<SupportOption> option) {
  supportOption_ = std::move(option);
  setupProperties();
}

void ContactCell::setAppearance(std::shared_ptr<TarvikAppearance> appearance) {
  // The family is read before replacement so that it can be compared with the new one.
  const auto previousFamily = appearance_->fontFamilyName;
  appearance_ = appearanceOrDefault(std::move(appearance));
  // Colours are not touched here: a new theme reaches the tile only through the next
  // setupProperties call.
  if (appearance_->fontFamilyName == previousFamily) return;
  applyFont(*contactTypeBtn->titleLabel(), appearance_->fontFamilyName, 18, FontType::Bold);
  applyFont(*contactDescription, appearance_->fontFamilyName, 14, FontType::Bold);
  applyFont(*contactBtn->titleLabel(), appearance_->fontFamilyName, 14, FontType::Medium);
}

void ContactCell::setupProperties() {
  // Without an option the tile keeps whatever it showed before.
  if (!supportOption_) return;
  const auto theme = appearance_->themeColor;
  contactBtn->setTitle(supportOption_->buttonText);
  contactTypeBtn->setTitle(supportOption_->name);
  // Template rendering lets the theme tint colour the icon; an option without an icon clears the
  // image.
  contactTypeBtn->setImage(supportOption_->icon ? supportOption_->icon->withTemplateRendering() : nullptr);
  contactTypeBtn->tintColor = theme;
  contactDescription->setText(supportOption_->desc);
  contactBtn->layer.borderColor = theme;
  contactBtn->setTitleColor(theme);
}

void ContactCell::contactAction() {
  // Keeps the tile alive while the delegate reacts.
  auto keep = shared_from_this();
  if (auto owner = delegate.lock()) owner->didSelect(tag);
}

}  // namespace tarvik::views
