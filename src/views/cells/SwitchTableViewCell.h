#pragma once

#include <memory>
#include <optional>

#include "tarvik/TarvikAppearance.h"
#include "tarvik/platform/IndexPath.h"
#include "tarvik/platform/Label.h"
#include "tarvik/platform/Switch.h"
#include "tarvik/platform/TableViewCell.h"
#include "views/cells/SwitchTableViewCellDelegate.h"

namespace tarvik::views {

// The row of a yes/no field.
class SwitchTableViewCell : public platform::TableViewCell {
 public:
  using TableViewCell::TableViewCell;
  [[nodiscard]] static std::shared_ptr<platform::View> instantiateFromNib();

  std::shared_ptr<platform::Label> questionTitleLabel;
  std::shared_ptr<platform::Switch> answerSwitch;
  std::optional<platform::IndexPath> indexpath;
  std::weak_ptr<SwitchTableViewCellDelegate> delegate;

  void setAppearance(std::shared_ptr<TarvikAppearance> appearance);
  void awakeFromNib() override;

 private:
  void switchChanged();
};

}  // namespace tarvik::views
