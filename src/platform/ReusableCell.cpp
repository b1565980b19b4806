/*
 * Gives a cell a content view that is made on first use, sits beneath the cell's other subviews
 * and follows the cell's bounds. The cell is described by its reuse identifier and selection.
 */
#include "tarvik/platform/ReusableCell.h"

namespace tarvik::platform {

const std::shared_ptr<View>& ReusableCell::contentView() {
  if (!contentView_) {
    contentView_ = std::make_shared<View>(bounds());
    // Index 0 places it behind any subviews added earlier.
    insertSubview(contentView_, 0);
  }
  return contentView_;
}

void ReusableCell::layoutSubviews() {
  if (contentView_) contentView_->setFrame(bounds());
}

std::string ReusableCell::describeState() const {
  std::string out = reuseIdentifier.value_or("");
  // Gives "cell selected" for identifier "cell", or just "selected" when there is no identifier.
  if (selected_) out += out.empty() ? "selected" : " selected";
  return out;
}

}  // namespace tarvik::platform
