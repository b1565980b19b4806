/*
 * Builds the contact options screen: a header, a grid of ContactCell tiles and a bottom solutions
 * button. The view itself serves as the grid's data source and delegate and as every tile's
 * delegate. setSupportOptions stores the list and installs a SupportOptionsLayout sized for it.
 * The grid then calls numberOfItemsInSection and cellForItemAt, and a tile's tag comes back
 * through didSelect to pick the option for the owner. hideSolutionsBtn collapses the button and
 * gives its space to the grid.
 */
#include "views/contact/ContactFormView.h"

#include "sdk/Constants.h"
#include "sdk/ObjectExtensions.h"
#include "tarvik/Enums.h"
#include "views/AppearanceStyling.h"
#include "views/contact/ContactCell.h"
#include "views/contact/SupportOptionsLayout.h"

namespace tarvik::views {
namespace {

constexpr double kWidth = 375;
constexpr double kHeight = 667;
constexpr double kHeaderTop = 20;
constexpr double kHeaderHeight = 70;
constexpr double kButtonHeight = 44;
constexpr double kButtonMargin = 15;

}  // namespace

std::shared_ptr<platform::View> ContactFormView::instantiateFromNib() {
  auto overlay = std::make_shared<ContactFormView>(platform::Rect(0, 0, kWidth, kHeight));
  overlay->backgroundColor = platform::Color::white();
  overlay->headerLabel = std::make_shared<platform::Label>();
  overlay->headerLabel->numberOfLines = 0;
  overlay->headerLabel->textAlignment = platform::TextAlignment::center;
  overlay->contactOptionsCollectionView = platform::CollectionView::make(platform::Rect());
  overlay->solutionsBtn = std::make_shared<platform::Button>();
  // The height is kept as a constraint so that hideSolutionsBtn can zero it; layoutSubviews reads
  // this constant, not the button's frame.
  overlay->solutionsBtnHeightConstraint = overlay->solutionsBtn->addConstraint("height", kButtonHeight);
  overlay->addSubview(overlay->headerLabel);
  overlay->addSubview(overlay->contactOptionsCollectionView);
  overlay->addSubview(overlay->solutionsBtn);
  overlay->solutionsBtn->addTarget(overlay.get(), &ContactFormView::solutionsBtnAction,
                                   platform::ControlEvent::touchUpInside);
  // Gives the button its 44-point frame before awakeFromNib reads that height for the grid's
  // bottom inset.
  overlay->layoutSubviews();
  return overlay;
}

void ContactFormView::awakeFromNib() {
  View::awakeFromNib();
  auto self = std::static_pointer_cast<ContactFormView>(shared_from_this());
  contactOptionsCollectionView->setDataSource(self);
  contactOptionsCollectionView->setDelegate(self);
  // Registered under the class name, the same identifier that cellForItemAt dequeues with.
  contactOptionsCollectionView->registerNib(className<ContactCell>(), className<ContactCell>());
  solutionsBtn->layer.borderColor = Constants::borderColor;
  solutionsBtn->layer.cornerRadius = 5;
  solutionsBtn->layer.borderWidth = 1;
  solutionsBtn->setImage(getImage(ArrowType::left));
  contactOptionsCollectionView->isScrollEnabled = true;
  contactOptionsCollectionView->contentInset.bottom = solutionsBtn->frame().height();
  headerLabel->setText(Constants::howWouldYouLikeToContact());
  solutionsBtn->setTitle(Constants::solutions());
}

void ContactFormView::layoutSubviews() {
  const double width = bounds().width();
  const double height = bounds().height();
  const double buttonHeight = solutionsBtnHeightConstraint->constant;
  // For a 375 × 667 view: the header is at (15, 20, 345, 70), the button top is 667 − 15 − 44 =
  // 608, and the grid spans y 90 with height 518. The max keeps the grid height at zero or more on
  // very short views.
  headerLabel->setFrame(platform::Rect(kButtonMargin, kHeaderTop, width - 2 * kButtonMargin, kHeaderHeight));
  const double gridTop = kHeaderTop + kHeaderHeight;
  const double buttonTop = height - kButtonMargin - buttonHeight;
  solutionsBtn->setFrame(platform::Rect(kButtonMargin, buttonTop, width - 2 * kButtonMargin, buttonHeight));
  contactOptionsCollectionView->setFrame(
      platform::Rect(0, gridTop, width, std::max(0.0, buttonTop - gridTop)));
}

void ContactFormView::setSupportOptions(SupportOptions options) {
  supportOptions_ = std::move(options);
  // A new layout is built on each assignment, using the orientation at that moment.
  contactOptionsCollectionView->setCollectionViewLayout(
      std::make_shared<SupportOptionsLayout>(static_cast<int>(supportOptions_.size()), isScreenPortrait()),
      false);
}

void ContactFormView::setAppearance(std::shared_ptr<TarvikAppearance> appearance) {
  appearance_ = appearanceOrDefault(std::move(appearance));
  // Unlike the tiles, the form reapplies both fonts on every assignment.
  applyFont(*headerLabel, appearance_->fontFamilyName, 28, FontType::Light);
  applyFont(*solutionsBtn->titleLabel(), appearance_->fontFamilyName, 16, FontType::Bold);
}

void ContactFormView::hideSolutionsBtn() {
  // With a zero constant, the next layout puts the button's top 15 points above the bottom, and
  // the grid extends down to it.
  solutionsBtnHeightConstraint->constant = 0;
  solutionsBtn->hidden = true;
  contactOptionsCollectionView->contentInset.bottom = 0;
  setNeedsLayout();
}

void ContactFormView::solutionsBtnAction() {
  auto keep = shared_from_this();
  auto owner = delegate.lock();
  if (!owner) return;
  // The title decides the report. A title equal to the back text goes to contactFormBackBtnAction;
  // any other title, including the solutions text set in awakeFromNib, goes to
  // backToSolutionsAction.
  if (solutionsBtn->currentTitle() == Constants::back()) {
    owner->contactFormBackBtnAction();
  } else {
    owner->backToSolutionsAction();
  }
}

int ContactFormView::numberOfItemsInSection(platform::CollectionView&, int) {
  return static_cast<int>(supportOptions_.size());
}

std::shared_ptr<platform::CollectionViewCell> ContactFormView::cellForItemAt(
    platform::CollectionView& collectionView, platform::IndexPath indexPath) {
  auto tile = collectionView.dequeueReusableCell<ContactCell>(className<ContactCell>(), indexPath);
  // The tag is the item index, and didSelect maps it back to the option.
  tile->tag = indexPath.item();
  // The appearance is set before the option so that setupProperties colours the tile with the
  // current theme.
  tile->setAppearance(appearance_);
  // `at` throws if the grid asks for an item beyond the stored list.
  tile->setSupportOption(supportOptions_.at(static_cast<std::size_t>(indexPath.item())));
  tile->delegate = std::static_pointer_cast<ContactFormView>(shared_from_this());
  return tile;
}

std::optional<double> ContactFormView::minimumInteritemSpacingForSectionAt(platform::CollectionView&, int) {
  return padding;
}

std::optional<platform::Size> ContactFormView::sizeForItemAt(platform::CollectionView&, platform::IndexPath) {
  return itemSize;
}

std::optional<platform::EdgeInsets> ContactFormView::insetForSectionAt(platform::CollectionView&, int) {
  return platform::EdgeInsets{0, padding, 0, padding};
}

// Keeps the form alive while its owner reacts to the choice.
void ContactFormView::didSelect(int index) {
  auto keep = shared_from_this();
  // A tag names no option only if a tile was misconfigured: nothing is chosen then.
  if (index < 0 || index >= static_cast<int>(supportOptions_.size())) return;
  if (auto owner = delegate.lock())
    owner->didSelectSupportOption(supportOptions_[static_cast<std::size_t>(index)]);
}

}  // namespace tarvik::views
