#pragma once

#include <memory>
#include <vector>

#include "tarvik/platform/View.h"

namespace tarvik::platform {

// Lays its arranged views one under the other; a hidden arranged view takes no room, so hiding a
// container collapses it and the stack's fitting height shrinks with it.
class StackView : public View {
 public:
  using View::View;

  double spacing = 0;

  void addArrangedSubview(const std::shared_ptr<View>& view);
  void removeArrangedSubview(const std::shared_ptr<View>& view);
  [[nodiscard]] std::vector<std::shared_ptr<View>> arrangedSubviews() const;

  void layoutSubviews() override;
  [[nodiscard]] double fittingHeight() const override;
  [[nodiscard]] std::string kindName() const override { return "StackView"; }

 private:
  std::vector<std::weak_ptr<View>> arranged_;
};

}  // namespace tarvik::platform
