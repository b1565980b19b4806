#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tarvik/FormSettings.h"
#include "tarvik/SupportOption.h"
#include "tarvik/TarvikAppearance.h"
#include "tarvik/platform/Button.h"
#include "tarvik/platform/CollectionView.h"
#include "tarvik/platform/Label.h"
#include "tarvik/platform/LayoutConstraint.h"
#include "tarvik/platform/View.h"
#include "views/contact/ContactCellDelegate.h"
#include "views/contact/ContactFormViewDelegate.h"

namespace tarvik::views {

// The overlay on which the person picks how to contact support: "How would you like to contact us?", a
// two-column grid of option tiles, and below it a button back to the solutions ("Solutions") or to the
// pre-contact form ("Back"). It reports the choice to its delegate and never removes itself.
//
// Load it from the nib "ContactFormView", then set the frame, `setAppearance`, `delegate`, the lower
// button's title (`solutionsBtn->setTitle(...)`), `setSupportOptions`, and `hideSolutionsBtn()` when there
// is nothing to go back to.
class ContactFormView : public platform::View,
                        public platform::CollectionViewDataSource,
                        public platform::CollectionViewDelegate,
                        public ContactCellDelegate {
 public:
  using View::View;

  [[nodiscard]] static std::shared_ptr<platform::View> instantiateFromNib();

  // Outlets.
  std::shared_ptr<platform::Button> solutionsBtn;
  std::shared_ptr<platform::Label> headerLabel;
  std::shared_ptr<platform::CollectionView> contactOptionsCollectionView;
  std::shared_ptr<platform::LayoutConstraint> solutionsBtnHeightConstraint;

  static constexpr double padding = 13;
  static constexpr platform::Size itemSize{166, 161};

  std::weak_ptr<ContactFormViewDelegate> delegate;

  [[nodiscard]] const SupportOptions& supportOptions() const { return supportOptions_; }
  // Installs a new grid layout for that many tiles in the current orientation (no reload of the grid).
  void setSupportOptions(SupportOptions options);
  [[nodiscard]] const std::shared_ptr<TarvikAppearance>& appearance() const { return appearance_; }
  // Sets the header's and the lower button's fonts, on every assignment.
  void setAppearance(std::shared_ptr<TarvikAppearance> appearance);

  // Collapses the lower button for good.
  void hideSolutionsBtn();
  // The lower button's action: "Back" goes to the pre-contact form, any other title to the solutions.
  void solutionsBtnAction();

  void awakeFromNib() override;
  void layoutSubviews() override;

  int numberOfItemsInSection(platform::CollectionView& collectionView, int section) override;
  std::shared_ptr<platform::CollectionViewCell> cellForItemAt(platform::CollectionView& collectionView,
                                                              platform::IndexPath indexPath) override;
  std::optional<double> minimumInteritemSpacingForSectionAt(platform::CollectionView& collectionView,
                                                            int section) override;
  std::optional<platform::Size> sizeForItemAt(platform::CollectionView& collectionView,
                                              platform::IndexPath indexPath) override;
  std::optional<platform::EdgeInsets> insetForSectionAt(platform::CollectionView& collectionView,
                                                        int section) override;
  void didSelect(int index) override;

  [[nodiscard]] std::string kindName() const override { return "ContactFormView"; }

 private:
  SupportOptions supportOptions_;
  std::shared_ptr<TarvikAppearance> appearance_ = std::make_shared<TarvikAppearance>();
};

}  // namespace tarvik::views
