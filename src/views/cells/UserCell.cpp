/*
 * Hosts the persona grid inside a form row. The cell is both the delegate and the data source of
 * its collection view, and it sizes the grid to the row less margins on each layout pass. Each new
 * persona list installs a fresh CustomUserLayout for the current orientation and reloads the grid.
 * Tiles are configured from their persona and given the cell as delegate. A selection arrives in
 * didSelectUser() as an index, which the cell turns into a persona for its owner.
 */
#include "views/cells/UserCell.h"

#include "sdk/ObjectExtensions.h"
#include "views/AppearanceStyling.h"
#include "views/cells/CustomUserLayout.h"
#include "views/cells/UserTypeCell.h"

namespace tarvik::views {
namespace {

// The grid spans the row less this margin on each side: as wide as the screen less 32 points when the row
// is as wide as the screen.
constexpr double kGridMargin = 16;
// The grid starts 8 points below the row's top and runs down to the row's bottom.
constexpr double kGridTop = 8;

}  // namespace

std::shared_ptr<platform::View> UserCell::instantiateFromNib() {
  auto cell = std::make_shared<UserCell>(platform::Rect(0, 0, 375, 110));
  cell->userTypeCollectionView =
      platform::CollectionView::make(platform::Rect(kGridMargin, kGridTop, 343, 94));
  cell->contentView()->addSubview(cell->userTypeCollectionView);
  return cell;
}

void UserCell::awakeFromNib() {
  TableViewCell::awakeFromNib();
  const auto self = std::static_pointer_cast<UserCell>(shared_from_this());
  // The tile class name serves as both the nib name and the reuse identifier, the key that
  // cellForItemAt() dequeues by.
  userTypeCollectionView->registerNib(className<UserTypeCell>(), className<UserTypeCell>());
  userTypeCollectionView->setDelegate(self);
  userTypeCollectionView->setDataSource(self);
  userTypeCollectionView->reloadData();
}

void UserCell::layoutSubviews() {
  TableViewCell::layoutSubviews();
  const auto box = bounds();
  // Example: a row 375 × 110 places the grid at (16, 8) with a size of 343 × 102.
  userTypeCollectionView->setFrame(
      platform::Rect(kGridMargin, kGridTop, box.width() - 2 * kGridMargin, box.height() - kGridTop));
}

void UserCell::setUserTypes(std::vector<std::shared_ptr<Persona>> userTypes) {
  userTypes_ = std::move(userTypes);
  // Before the factory has made the collection view, the list is only stored; the count and the
  // tiles read it later.
  if (!userTypeCollectionView) return;
  // A new layout every time, because the item count and the screen side are fixed when the layout
  // is built.
  userTypeCollectionView->setCollectionViewLayout(
      std::make_shared<CustomUserLayout>(static_cast<int>(userTypes_.size()), isScreenPortrait()), false);
  userTypeCollectionView->reloadData();
}

void UserCell::setAppearance(std::shared_ptr<TarvikAppearance> appearance) {
  appearance_ = appearanceOrDefault(std::move(appearance));
}

int UserCell::numberOfItemsInSection(platform::CollectionView& /*collectionView*/, int /*section*/) {
  return static_cast<int>(userTypes_.size());
}

std::shared_ptr<platform::CollectionViewCell> UserCell::cellForItemAt(
    platform::CollectionView& collectionView, platform::IndexPath indexPath) {
  auto tile = collectionView.dequeueReusableCell<UserTypeCell>(className<UserTypeCell>(), indexPath);
  const auto& persona = userTypes_.at(static_cast<std::size_t>(indexPath.item()));
  tile->setAppearance(appearance_);
  // A null persona still gets a tile, shown unselected and with no title.
  tile->setSelected(persona && persona->isSelected);
  // The tag records the tile's position in the list.
  tile->tag = indexPath.item();
  tile->delegate = std::static_pointer_cast<UserCell>(shared_from_this());
  tile->userTypeBtn->setTitle(persona ? persona->buttonText : std::nullopt);
  return tile;
}

void UserCell::didSelectUser(int index) {
  auto keep = shared_from_this();
  // Any index outside the list, negative ones included, is ignored.
  if (index < 0 || static_cast<std::size_t>(index) >= userTypes_.size()) return;
  // The persona is handed on as stored, so it can be null if the list holds a null entry.
  if (auto owner = delegate.lock()) owner->didSelectUserType(userTypes_[static_cast<std::size_t>(index)]);
}

}  // namespace tarvik::views
