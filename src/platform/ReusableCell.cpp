#include "platform/ReusableCell.h"

namespace tarvik::platform {

const std::shared_ptr<View>& ReusableCell::contentView() {
  if (!contentView_) {
    contentView_ = std::make_shared<View>(bounds());
    insertSubview(contentView_, 0);
  }
  return contentView_;
}

std::string ReusableCell::describeState() const {
  std::string out = reuseIdentifier.value_or("");
  if (selected_) out += out.empty() ? "selected" : " selected";
  return out;
}

}  // namespace tarvik::platform
