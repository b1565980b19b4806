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

// The row of a yes/no field: a title and a switch in a bordered box. It holds no answer of its own: each
// flip is reported with the row it was given, and the owner configures it again from the stored field.
//
// Configure it in this order: `delegate`, `indexpath`, the title's text, the switch's state,
// setAppearance().
class SwitchTableViewCell : public platform::TableViewCell {
 public:
  using TableViewCell::TableViewCell;

  // The row's nib: its views with the outlets connected (loading then runs awakeFromNib()).
  [[nodiscard]] static std::shared_ptr<platform::View> instantiateFromNib();

  std::shared_ptr<platform::View> containerView;
  std::shared_ptr<platform::Label> questionTitleLabel;
  std::shared_ptr<platform::Switch> answerSwitch;

  std::weak_ptr<SwitchTableViewCellDelegate> delegate;
  // The row shown, handed back with every report.
  std::optional<platform::IndexPath> indexpath;

  [[nodiscard]] const std::shared_ptr<TarvikAppearance>& appearance() const { return appearance_; }
  // Every assignment sets the title's font (nothing: the default appearance).
  void setAppearance(std::shared_ptr<TarvikAppearance> appearance);

  // The switch's value-changed action: reports its new state with the row.
  void didChangeAnswer();

  void awakeFromNib() override;

 private:
  std::shared_ptr<TarvikAppearance> appearance_ = std::make_shared<TarvikAppearance>();
};

}  // namespace tarvik::views
