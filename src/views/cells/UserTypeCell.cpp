/*
 * Builds and styles one persona tile. The nib factory creates the button and wires its tap to
 * userTypeBtnAction, which selects the tile and reports its tag to the row through the weak
 * delegate. Every selection change, from the tap or from the collection, passes through
 * setSelected and restyles the button from the current appearance, so the appearance must be in
 * place before the tile is selected.
 */
#include "views/cells/UserTypeCell.h"

#include "sdk/Constants.h"
#include "views/AppearanceStyling.h"

namespace tarvik::views {

std::shared_ptr<platform::View> UserTypeCell::instantiateFromNib() {
  auto tile = std::make_shared<UserTypeCell>(platform::Rect(0, 0, 150, 32));
  tile->userTypeBtn = std::make_shared<platform::Button>(platform::Rect(0, 0, 150, 32));
  tile->contentView()->addSubview(tile->userTypeBtn);
  tile->userTypeBtn->addTarget(tile.get(), &UserTypeCell::userTypeBtnAction,
                               platform::ControlEvent::touchUpInside);
  return tile;
}

void UserTypeCell::setAppearance(std::shared_ptr<TarvikAppearance> appearance) {
  auto next = appearanceOrDefault(std::move(appearance));
  // The family is compared before the old appearance is replaced; with the same family the title
  // font is left untouched.
  const bool newFamily = next->fontFamilyName != appearance_->fontFamilyName;
  appearance_ = std::move(next);
  if (newFamily) applyFont(*userTypeBtn->titleLabel(), appearance_->fontFamilyName, 12, FontType::Bold);
}

void UserTypeCell::setSelected(bool selected, bool animated) {
  CollectionViewCell::setSelected(selected, animated);
  customiseBtnStyle();
}

void UserTypeCell::customiseBtnStyle() {
  const bool selected = isSelected();
  // Selected: theme fill, white tint and border, no border width. Unselected: white fill,
  // border-coloured tint and a 1-point border.
  userTypeBtn->backgroundColor = selected ? appearance_->themeColor : platform::Color::white();
  userTypeBtn->tintColor = selected ? platform::Color::white() : Constants::borderColor;
  userTypeBtn->layer.borderColor = selected ? platform::Color::white() : Constants::borderColor;
  userTypeBtn->layer.borderWidth = selected ? 0 : 1;
}

void UserTypeCell::userTypeBtnAction() {
  // Keeps the tile alive until this handler returns, even if the delegate's reaction releases it.
  auto keep = shared_from_this();
  setSelected(true);
  // The tag is the item index that the row set when it configured the tile.
  if (auto owner = delegate.lock()) owner->didSelectUser(tag);
}

}  // namespace tarvik::views
