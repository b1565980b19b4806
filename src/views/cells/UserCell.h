#pragma once

#include <memory>
#include <vector>

#include "tarvik/Persona.h"
#include "tarvik/TarvikAppearance.h"
#include "tarvik/platform/CollectionView.h"
#include "tarvik/platform/TableViewCell.h"
#include "views/cells/UserCellDelegate.h"

namespace tarvik::views {

// The persona picker row: one tile per persona, two to a line.
class UserCell : public platform::TableViewCell,
                 public platform::CollectionViewDataSource,
                 public platform::CollectionViewDelegate {
 public:
  using TableViewCell::TableViewCell;
  [[nodiscard]] static std::shared_ptr<platform::View> instantiateFromNib();

  std::shared_ptr<platform::CollectionView> collectionView;
  std::weak_ptr<UserCellDelegate> delegate;

  void setAppearance(std::shared_ptr<TarvikAppearance> appearance);
  void setUserTypes(std::vector<std::shared_ptr<Persona>> userTypes);

  void awakeFromNib() override;
  int numberOfItemsInSection(platform::CollectionView& collectionView, int section) override;
  std::shared_ptr<platform::CollectionViewCell> cellForItemAt(platform::CollectionView& collectionView,
                                                              platform::IndexPath indexPath) override;
  void didSelectItemAt(platform::CollectionView& collectionView, platform::IndexPath indexPath) override;

 private:
  std::vector<std::shared_ptr<Persona>> userTypes_;
};

}  // namespace tarvik::views
