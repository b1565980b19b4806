#pragma once

#include <memory>
#include <vector>

#include "tarvik/Persona.h"
#include "tarvik/TarvikAppearance.h"
#include "tarvik/platform/CollectionView.h"
#include "tarvik/platform/TableViewCell.h"
#include "views/cells/UserCellDelegate.h"
#include "views/cells/UserTypeCellDelagate.h"

namespace tarvik::views {

// The persona picker row: a grid of tiles, one per persona, two to a row. A tap on a tile selects its
// look and reports the persona; the row never changes a persona's flag: every handed-in list rebuilds the
// looks from the flags.
//
// Configure it in this order: `delegate`, setAppearance(), setUserTypes(). The row needs
// 16 + 47 × ceil(n / 2) points for n personas.
class UserCell : public platform::TableViewCell,
                 public platform::CollectionViewDataSource,
                 public platform::CollectionViewDelegate,
                 public UserTypeCellDelagate {
 public:
  using TableViewCell::TableViewCell;

  // The row's nib: its views with the outlets connected (loading then runs awakeFromNib()).
  [[nodiscard]] static std::shared_ptr<platform::View> instantiateFromNib();

  std::shared_ptr<platform::CollectionView> userTypeCollectionView;
  std::weak_ptr<UserCellDelegate> delegate;

  [[nodiscard]] const std::vector<std::shared_ptr<Persona>>& userTypes() const { return userTypes_; }
  // Every assignment installs a new grid layout for that many tiles and the screen's current orientation
  // and reloads the tiles.
  void setUserTypes(std::vector<std::shared_ptr<Persona>> userTypes);
  [[nodiscard]] const std::shared_ptr<TarvikAppearance>& appearance() const { return appearance_; }
  // Handed to every tile as it is configured.
  void setAppearance(std::shared_ptr<TarvikAppearance> appearance);

  void awakeFromNib() override;
  void layoutSubviews() override;

  int numberOfItemsInSection(platform::CollectionView& collectionView, int section) override;
  std::shared_ptr<platform::CollectionViewCell> cellForItemAt(platform::CollectionView& collectionView,
                                                              platform::IndexPath indexPath) override;
  // A tile's report: the persona at that index goes to the delegate (an index outside the list: nothing).
  void didSelectUser(int index) override;

 private:
  std::vector<std::shared_ptr<Persona>> userTypes_;
  std::shared_ptr<TarvikAppearance> appearance_ = std::make_shared<TarvikAppearance>();
};

}  // namespace tarvik::views
