/*
 * Styles the step menu bar and serves the step menu: one cell per MenuBarType, titled with the
 * step's text and marked when it is the current step. Cells share the bar's width evenly, with
 * side insets and a fixed height in landscape.
 */
#include "sdk/Constants.h"
#include "sdk/ObjectExtensions.h"
#include "sdk/ViewControllerExtensions.h"
#include "views/flow/HelperViewController.h"
#include "views/flow/MenuCell.h"

namespace tarvik::views {

void HelperViewController::setupMenuBar() {
  platform::ImagePtr backImage = getImage(std::optional<std::string>("icn_back"));
  // Template rendering lets the exit button's tintColor colour the icon.
  if (backImage) backImage = backImage->withTemplateRendering();
  exitBtn->setImage(backImage);
  exitBtn->setTitle(Constants::exitHelp());
  // The default theme keeps the scene's own bar colours.
  if (appearance->themeColor != Constants::themeColor) {
    statusBarView->backgroundColor = appearance->backgroundColor;
    menuCollectionView->backgroundColor = appearance->backgroundColor;
  }
  exitBtn->tintColor = appearance->navigationBarFontColor;
  exitBtn->setTitleColor(appearance->navigationBarFontColor, platform::ControlState::normal);
  exitBtn->setTitleColor(appearance->navigationBarFontColor, platform::ControlState::highlighted);
}

int HelperViewController::numberOfItemsInSection(platform::CollectionView& /*collectionView*/,
                                                 int /*section*/) {
  // One item for each MenuBarType, in raw-value order.
  return kMenuBarTypeCount;
}

std::shared_ptr<platform::CollectionViewCell> HelperViewController::cellForItemAt(
    platform::CollectionView& collectionView, platform::IndexPath indexPath) {
  auto cell = collectionView.dequeueReusableCell<MenuCell>(tarvik::className<MenuCell>(), indexPath);
  if (!cell) return nullptr;
  cell->setAppearance(appearance);
  // An index with no matching step gets no title.
  const auto step = menuBarTypeFromRaw(indexPath.item());
  cell->titleLabel->setText(step ? std::optional<std::string>(text(*step)) : std::nullopt);
  // No cell is selected before the first step is chosen.
  cell->setSelected(selectedMenu_ && indexPath.item() == rawValue(*selectedMenu_));
  return cell;
}

std::optional<platform::Size> HelperViewController::sizeForItemAt(platform::CollectionView& collectionView,
                                                                  platform::IndexPath /*indexPath*/) {
  const auto box = collectionView.bounds();
  // Portrait splits the full width evenly at the bar's own height. Landscape first removes the two
  // 100-point insets: a 812-point width leaves 612 points to share.
  if (isPortrait(*this)) return platform::Size{box.width() / kMenuBarTypeCount, box.height()};
  return platform::Size{(box.width() - 2 * landscapeSideInset) / kMenuBarTypeCount,
                        landscapeCollectionViewHeight};
}

std::optional<platform::EdgeInsets> HelperViewController::insetForSectionAt(
    platform::CollectionView& /*collectionView*/, int /*section*/) {
  if (isPortrait(*this)) return platform::EdgeInsets{0, 0, 0, 0};
  // These insets match the 2 × landscapeSideInset subtracted in sizeForItemAt.
  return platform::EdgeInsets{0, landscapeSideInset, 0, landscapeSideInset};
}

}  // namespace tarvik::views
