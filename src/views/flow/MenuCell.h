#pragma once

#include <memory>

#include "tarvik/TarvikAppearance.h"
#include "tarvik/platform/CollectionViewCell.h"
#include "tarvik/platform/Label.h"

namespace tarvik::views {

// A tab of the step menu: the step's title and, under the current step, a highlight line.
class MenuCell : public platform::CollectionViewCell {
 public:
  using CollectionViewCell::CollectionViewCell;

  // The tab's nib: its title and line with the outlets connected.
  [[nodiscard]] static std::shared_ptr<platform::View> instantiateFromNib();

  std::shared_ptr<platform::Label> titleLabel;
  std::shared_ptr<platform::View> highlightedLineView;

  [[nodiscard]] const std::shared_ptr<TarvikAppearance>& appearance() const { return appearance_; }
  // Restyles the tab on every write, also of the same appearance.
  void setAppearance(std::shared_ptr<TarvikAppearance> appearance);
  // Every write, also of the same value, shows or hides the highlight line.
  void setSelected(bool selected, bool animated = false) override;
  void customiseMenuSelectionStyle();

  void layoutSubviews() override;
  [[nodiscard]] std::string kindName() const override { return "MenuCell"; }

 private:
  std::shared_ptr<TarvikAppearance> appearance_ = std::make_shared<TarvikAppearance>();
};

}  // namespace tarvik::views
