#include "views/cells/UserCell.h"

#include "tarvik/platform/Label.h"

namespace tarvik::views {
namespace {

// A persona tile: its button text, marked when chosen.
class UserTypeCell : public platform::CollectionViewCell {
 public:
  using CollectionViewCell::CollectionViewCell;
  std::shared_ptr<platform::Label> titleLabel = std::make_shared<platform::Label>();
};

}  // namespace

std::shared_ptr<platform::View> UserCell::instantiateFromNib() {
  auto cell = std::make_shared<UserCell>(platform::Rect(0, 0, 320, 110));
  cell->collectionView = platform::CollectionView::make(cell->bounds());
  cell->contentView()->addSubview(cell->collectionView);
  return cell;
}

void UserCell::awakeFromNib() {
  TableViewCell::awakeFromNib();
  collectionView->registerClass("UserTypeCell", [] {
    auto tile = std::make_shared<UserTypeCell>(platform::Rect(0, 0, 140, 40));
    tile->contentView()->addSubview(tile->titleLabel);
    return tile;
  });
  auto self = std::static_pointer_cast<UserCell>(shared_from_this());
  collectionView->setDataSource(self);
  collectionView->setDelegate(self);
}

void UserCell::setAppearance(std::shared_ptr<TarvikAppearance> /*appearance*/) {}

void UserCell::setUserTypes(std::vector<std::shared_ptr<Persona>> userTypes) {
  userTypes_ = std::move(userTypes);
  collectionView->reloadData();
}

int UserCell::numberOfItemsInSection(platform::CollectionView& /*collectionView*/, int /*section*/) {
  return static_cast<int>(userTypes_.size());
}

std::shared_ptr<platform::CollectionViewCell> UserCell::cellForItemAt(platform::CollectionView& view,
                                                                      platform::IndexPath indexPath) {
  auto tile = view.dequeueReusableCell<UserTypeCell>("UserTypeCell", indexPath);
  const auto& persona = userTypes_[static_cast<std::size_t>(indexPath.item())];
  tile->titleLabel->setText(persona->buttonText);
  tile->setSelected(persona->isSelected);
  return tile;
}

void UserCell::didSelectItemAt(platform::CollectionView& /*collectionView*/, platform::IndexPath indexPath) {
  auto keep = shared_from_this();
  const auto index = static_cast<std::size_t>(indexPath.item());
  if (index >= userTypes_.size()) return;
  if (auto owner = delegate.lock()) owner->didSelectUserType(userTypes_[index]);
}

}  // namespace tarvik::views
