#pragma once

#include <memory>
#include <optional>
#include <string>

#include "tarvik/platform/View.h"

namespace tarvik::platform {

// A cell of a table or a collection. Its content goes into contentView(); the list reuses it under its
// reuse identifier, resets its selection and calls prepareForReuse() before handing it out again.
class ReusableCell : public View {
 public:
  using View::View;

  // The view the cell's content is laid in; made on first use.
  [[nodiscard]] const std::shared_ptr<View>& contentView();

  std::optional<std::string> reuseIdentifier;

  [[nodiscard]] bool isSelected() const { return selected_; }
  virtual void setSelected(bool selected, bool /*animated*/ = false) { selected_ = selected; }
  virtual void prepareForReuse() {}

  // The content view fills the cell.
  void layoutSubviews() override;

  [[nodiscard]] std::string kindName() const override { return "Cell"; }
  [[nodiscard]] std::string describeState() const override;

 private:
  std::shared_ptr<View> contentView_;
  bool selected_ = false;
};

}  // namespace tarvik::platform
