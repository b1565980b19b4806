/*
 * Shows and removes the drop-down list the ask form uses to choose a form (category) or a value
 * for a drop-down field. showDropDown and the table's row selection decide which list to open.
 * populateDropDownForm replaces any open list with a new overlay on the parent's view and fades it
 * in. dismissDropDownForm fades the current overlay out and clears dropDownView only if no newer
 * list has taken its place. The overlay's callbacks, didSelectDropDownItem and didSelectForm,
 * store the choice in the view model, reload the table and refresh the button state.
 */
#include "sdk/ObjectExtensions.h"
#include "sdk/ViewControllerExtensions.h"
#include "tarvik/platform/Device.h"
#include "tarvik/platform/Storyboard.h"
#include "views/flow/AskViewController.h"

namespace tarvik::views {
namespace {

constexpr double kFadeDuration = 0.2;
constexpr double kPortraitTop = 99;
constexpr double kLandscapeTop = 44;

}  // namespace

void AskViewController::showDropDown(platform::IndexPath indexPath) {
  auto keep = shared_from_this();
  // A tap while a field is being edited only closes the keyboard; a second tap opens the list.
  if (isTableViewEditing) {
    searchFormTableView->endEditing(true);
    return;
  }
  const auto sections = searchFormTableSections();
  if (indexPath.section < 0 || static_cast<std::size_t>(indexPath.section) >= sections.size()) return;
  switch (sections[static_cast<std::size_t>(indexPath.section)].sectionType) {
    case viewmodel::FormTableViewSectionType::Category:
      // With one form or none there is nothing to choose, so no list opens.
      if (askViewModel->forms.size() > 1) {
        populateDropDownForm(askViewModel->forms, std::nullopt, indexPath, DropDownType::Category);
      }
      return;
    case viewmodel::FormTableViewSectionType::Property:
      if (const auto property = propertyAt(indexPath);
          property && property->propertyType == form::PropertyType::Dropdown) {
        populateDropDownForm(std::nullopt, property->dropDownItems, indexPath,
                             DropDownType::DropDownProperty);
      }
      return;
    default:
      return;
  }
}

platform::Rect AskViewController::dropDownFrame() {
  // The list is inset by twice dropDownInset on each side and reaches one inset past the bottom
  // bar's top; for example, a screen 390 wide with an inset of 8 gives x 16 and width 358.
  const double top = isPortrait(*this) ? kPortraitTop : kLandscapeTop;
  const double width = platform::Screen::main().bounds.width() - 4 * dropDownInset;
  const double height = view()->bounds().height() - bottomContainerView->bounds().height() + dropDownInset;
  return platform::Rect(2 * dropDownInset, top, width, height);
}

void AskViewController::populateDropDownForm(const std::optional<std::vector<form::Form>>& withFormTitles,
                                             const std::optional<std::vector<form::DropdownItem>>& withItems,
                                             platform::IndexPath forIndexPath, DropDownType type) {
  auto keep = shared_from_this();
  dismissDropDownForm();
  auto overlay = platform::Nib::load<DropDownView>(tarvik::className<DropDownView>());
  if (!overlay) return;
  dropDownView = overlay;
  overlay->setFrame(dropDownFrame());
  overlay->indexPath = forIndexPath;
  overlay->delegate = std::static_pointer_cast<AskViewController>(shared_from_this());
  overlay->items = withItems.value_or(std::vector<form::DropdownItem>{});
  overlay->dropDownType = type;
  overlay->appearance = appearance;
  // Only property lists rebuild their cell items; category lists show forms instead.
  if (type == DropDownType::DropDownProperty) overlay->updatedCellItems();
  if (withFormTitles) {
    overlay->forms.clear();
    // The empty form goes first, so index 0 is always the empty form and the real forms follow it.
    overlay->forms.push_back(form::Form::getEmptyForm());
    overlay->forms.insert(overlay->forms.end(), withFormTitles->begin(), withFormTitles->end());
  }
  overlay->alpha = 0;
  // Without a parent, the overlay is never added to a view but still stays in dropDownView.
  if (auto container = parent()) {
    container->view()->addSubview(overlay);
    overlay->layoutIfNeeded();
  }
  platform::View::animate(kFadeDuration, [overlay] { overlay->alpha = 1; });
}

void AskViewController::dismissDropDownForm() {
  if (!dropDownView) return;
  auto fading = dropDownView;
  std::weak_ptr<AskViewController> weakSelf = std::static_pointer_cast<AskViewController>(shared_from_this());
  platform::View::animate(
      kFadeDuration, [fading] { fading->alpha = 0; },
      [weakSelf, fading](bool /*finished*/) {
        fading->removeFromSuperview();
        // A list opened during the fade is left alone; only the overlay that was faded is cleared.
        if (auto self = weakSelf.lock(); self && self->dropDownView == fading) self->dropDownView.reset();
      });
}

void AskViewController::didSelectDropDownItem(const std::optional<form::DropdownItem>& item,
                                              const std::optional<platform::IndexPath>& indexPath) {
  auto keep = shared_from_this();
  dismissDropDownForm();
  if (!indexPath) return;
  auto property = propertyAt(*indexPath);
  if (!property) return;
  if (item) {
    askViewModel->didSelectDropDownItem(*item, property->name);
  } else {
    property->isSelected = false;
    askViewModel->update(*property);
  }
  // Reloading the one section keeps the scroll offset, so the form does not jump while the list
  // closes.
  platform::View::performWithoutAnimation([&] {
    const auto offset = searchFormTableView->contentOffset();
    searchFormTableView->reloadSections({indexPath->section}, platform::RowAnimation::none);
    searchFormTableView->setContentOffset(offset);
  });
  changeBtnState(true);
}

void AskViewController::didSelectForm(const std::optional<form::Form>& form,
                                      const std::optional<platform::IndexPath>& /*indexPath*/) {
  auto keep = shared_from_this();
  dismissDropDownForm();
  askViewModel->didSelectForm(form);
  searchFormTableView->reloadData();
  changeBtnState(true);
}

}  // namespace tarvik::views
