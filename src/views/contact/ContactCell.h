#pragma once

#include <memory>

#include "tarvik/SupportOption.h"
#include "tarvik/TarvikAppearance.h"
#include "tarvik/platform/Button.h"
#include "tarvik/platform/CollectionViewCell.h"
#include "tarvik/platform/Label.h"
#include "views/contact/ContactCellDelegate.h"

namespace tarvik::views {

// One tile of the contact options grid: the option's icon and name on the type button, its description,
// and its button text on the bordered action button, all in the theme colour. A tap anywhere on the tile
// reports the tile's tag. Configure it in this order: `tag`, `setAppearance`, `setSupportOption`,
// `delegate`.
class ContactCell : public platform::CollectionViewCell {
 public:
  using CollectionViewCell::CollectionViewCell;

  // The tile's nib: its views with the outlets connected and the action wired.
  [[nodiscard]] static std::shared_ptr<platform::View> instantiateFromNib();

  // Outlets.
  std::shared_ptr<platform::Button> contactBtn;
  std::shared_ptr<platform::Button> contactTypeBtn;
  std::shared_ptr<platform::Label> contactDescription;

  std::weak_ptr<ContactCellDelegate> delegate;

  [[nodiscard]] const std::shared_ptr<SupportOption>& supportOption() const { return supportOption_; }
  // Shows the option (nothing: the tile keeps what it shows), on every assignment.
  void setSupportOption(std::shared_ptr<SupportOption> option);
  [[nodiscard]] const std::shared_ptr<TarvikAppearance>& appearance() const { return appearance_; }
  // Sets the fonts only when the font family differs from the previous appearance's.
  void setAppearance(std::shared_ptr<TarvikAppearance> appearance);

  void setupProperties();
  // The tap: reports the tile's tag.
  void contactAction();

  void awakeFromNib() override;
  void layoutSubviews() override;
  [[nodiscard]] std::string kindName() const override { return "ContactCell"; }

 private:
  std::shared_ptr<SupportOption> supportOption_;
  std::shared_ptr<TarvikAppearance> appearance_ = std::make_shared<TarvikAppearance>();
};

}  // namespace tarvik::views
