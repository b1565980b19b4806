/*
 * Runs the dropdown overlay, a table that lists either the ticket forms or one level of a dropdown
 * field's option tree, and reports the pick to its delegate. The flat `items` list holds every
 * option with its parent and child consts. The first option marked isSelected is the open branch,
 * and updatedCellItems derives the shown level, cellItems_, from it. didSelect moves between
 * levels or reports an answer, goBack climbs one level, and the table reads cellItems_ or `forms`
 * by row, with row 0 always the header.
 */
#include "views/dropdown/DropDownView.h"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <unordered_set>

#include "sdk/Constants.h"
#include "sdk/ObjectExtensions.h"
#include "views/dropdown/DropDownHeaderCell.h"
#include "views/dropdown/DropdownOptionsCell.h"

namespace tarvik::views {

std::shared_ptr<platform::View> DropDownView::instantiateFromNib() {
  auto overlay = std::make_shared<DropDownView>(platform::Rect(0, 0, 320, 480));
  overlay->layer.cornerRadius = 4;
  overlay->tableView = std::make_shared<platform::TableView>(overlay->bounds());
  overlay->tableView->backgroundColor = platform::Color::white();
  overlay->tableView->layer.cornerRadius = 4;
  overlay->tableView->clipsToBounds = true;
  overlay->addSubview(overlay->tableView);
  // The overlay serves its own table as both data source and delegate.
  overlay->tableView->setDataSource(overlay);
  overlay->tableView->setDelegate(overlay);
  return overlay;
}

void DropDownView::awakeFromNib() {
  View::awakeFromNib();
  initialSetup();
}

void DropDownView::initialSetup() {
  layer.shadowColor = platform::Color::black().withAlpha(0.5);
  layer.shadowOpacity = 1.0;
  layer.shadowOffset = platform::Size{-1, 2};
  layer.shadowRadius = 4;
  // An overlay made without its nib has no table: it still walks its levels.
  if (tableView) {
    tableView->registerNib(className<DropdownOptionsCell>(), className<DropdownOptionsCell>());
    tableView->registerNib(className<DropDownHeaderCell>(), className<DropDownHeaderCell>());
    tableView->tableFooterView = std::make_shared<platform::View>(platform::Rect(0, 0, 0, 0));
  }
  backgroundColor = platform::Color::clear();
  // Builds the first level before any row is asked for.
  updatedCellItems();
}

void DropDownView::layoutSubviews() {
  if (tableView) tableView->setFrame(bounds());
}

int DropDownView::cellItemsCount() const {
  // A parent item heads the level as an extra row, so 3 children under a parent give 4 rows.
  return static_cast<int>(cellItems_.items.size()) + (cellItems_.parentItem ? 1 : 0);
}

// --- level navigation ------------------------------------------------------------------------------

std::optional<std::size_t> DropDownView::getIndexOfSelectedItem(
    const std::vector<form::DropdownItem>& inItems) {
  const auto found =
      std::find_if(inItems.begin(), inItems.end(), [](const auto& item) { return item.isSelected; });
  if (found == inItems.end()) return std::nullopt;
  return static_cast<std::size_t>(found - inItems.begin());
}

std::optional<std::size_t> DropDownView::indexOfConst(const std::optional<std::string>& itemConst) const {
  if (!itemConst) return std::nullopt;
  const auto found =
      std::find_if(items.begin(), items.end(), [&](const auto& item) { return item.const_ == itemConst; });
  if (found == items.end()) return std::nullopt;
  return static_cast<std::size_t>(found - items.begin());
}

std::optional<form::DropdownItem> DropDownView::itemWithConst(
    const std::optional<std::string>& itemConst) const {
  const auto index = indexOfConst(itemConst);
  if (!index) return std::nullopt;
  return items[*index];
}

std::optional<std::size_t> DropDownView::getIndexOf(const form::DropdownItem& dropDownItem) const {
  return indexOfConst(dropDownItem.const_);
}

void DropDownView::unselectDropDowns() {
  for (auto& item : items) item.isSelected = false;
}

void DropDownView::updatedCellItems() {
  auto keep = shared_from_this();
  const auto selected = getIndexOfSelectedItem(items);
  if (!selected) {
    CellItems top;
    // With no open branch the top level shows: an empty choice first, which lands in row 0 as the
    // header, then every option without a parent const, in list order.
    top.items.push_back(form::DropdownItem::getEmptyDropDown());
    std::copy_if(items.begin(), items.end(), std::back_inserter(top.items),
                 [](const auto& item) { return !item.parentDropDownConst; });
    cellItems_ = std::move(top);
    return;
  }
  const form::DropdownItem open = items[*selected];
  // For example, a marked leaf C under B calls didSelect(B), which marks B instead and runs this
  // function again, now showing B's level with C in it.
  if (!open.containsSubDropDown) {
    // An answer recorded earlier: show the level that holds it. A top-level answer has no parent const,
    // which names no option, so the top level opens.
    didSelect(itemWithConst(open.parentDropDownConst));
    return;
  }
  CellItems level;
  if (open.isOptional) {
    // The option may itself be the answer: it leads its own level as a choice that opens nothing.
    form::DropdownItem leaf = open;
    leaf.containsSubDropDown = false;
    level.items.push_back(std::move(leaf));
  }
  // A level can hold tens of thousands of options: each is looked up once, not searched for.
  const std::unordered_set<std::string_view> children(open.subDropDownConstArr.begin(),
                                                      open.subDropDownConstArr.end());
  // Children keep the order of `items`, not of subDropDownConstArr, and a const with no matching
  // item adds no row.
  std::copy_if(items.begin(), items.end(), std::back_inserter(level.items),
               [&](const auto& item) { return item.const_ && children.contains(*item.const_); });
  // The open option heads its level as row 0, which itemForRow steps over.
  level.parentItem = open;
  cellItems_ = std::move(level);
}

void DropDownView::didSelect(std::optional<form::DropdownItem> dropDownItem) {
  auto keep = shared_from_this();
  // No item clears every mark and shows the top level.
  if (!dropDownItem) {
    unselectDropDowns();
    updatedCellItems();
    reloadTable();
    return;
  }
  const auto index = getIndexOf(*dropDownItem);
  // An option that opens a level becomes the only open branch. If it is also optional, it leads
  // that level as a leaf copy, and a later tap on that copy is reported as the answer.
  if (index && dropDownItem->containsSubDropDown) {
    unselectDropDowns();
    items[*index].isSelected = true;
    updatedCellItems();
    reloadTable();
  } else if (index && dropDownItem->isOptional) {
    reportItem(dropDownItem);
  } else if (dropDownItem->const_ == Constants::doubleHyphen) {
    reportItem(std::nullopt);
  }
}

void DropDownView::goBack() {
  // At the top level there is nothing to go back to.
  if (!cellItems_.parentItem) return;
  // From B's level, B's parent const names A, so A's level opens; when B is top-level,
  // itemWithConst finds nothing and the top level opens.
  didSelect(itemWithConst(cellItems_.parentItem->parentDropDownConst));
}

// --- rows and taps ---------------------------------------------------------------------------------

int DropDownView::numberOfRowsInSection(platform::TableView& /*tableView*/, int /*section*/) {
  // Form lists have no separate header, so forms[0] is drawn as the header row.
  return dropDownType == DropDownType::Category ? static_cast<int>(forms.size()) : cellItemsCount();
}

std::optional<form::DropdownItem> DropDownView::itemForRow(int row) const {
  if (row < 0) return std::nullopt;
  auto index = static_cast<std::size_t>(row);
  if (cellItems_.parentItem) {
    // With a parent, row 0 is the parent itself and row 1 maps to items[0].
    if (index == 0) return cellItems_.parentItem;
    --index;
  }
  if (index >= cellItems_.items.size()) return std::nullopt;
  return cellItems_.items[index];
}

const form::Form* DropDownView::formForRow(int row) const {
  if (row < 0 || static_cast<std::size_t>(row) >= forms.size()) return nullptr;
  return &forms[static_cast<std::size_t>(row)];
}

std::shared_ptr<platform::TableViewCell> DropDownView::cellForRowAt(platform::TableView& table,
                                                                    platform::IndexPath indexPath) {
  const int row = indexPath.row;
  std::optional<std::string> title;
  bool opensLevel = false;
  if (dropDownType == DropDownType::Category) {
    const auto* shown = formForRow(row);
    if (!shown) return nullptr;
    title = shown->title;
  } else {
    const auto item = itemForRow(row);
    if (!item) return nullptr;
    title = item->title;
    opensLevel = item->containsSubDropDown;
  }

  // Row 0 is always the header, in either list type.
  if (row == 0) {
    auto header = table.dequeueReusableCell<DropDownHeaderCell>(className<DropDownHeaderCell>(), indexPath);
    if (!header) return nullptr;
    header->optionTitleLabel->setText(title);
    // The back arrow shows only below the top level of an option tree.
    header->setShowImageView(dropDownType == DropDownType::DropDownProperty && cellItems_.parentItem);
    // The header reports Cancel to this overlay, which passes it on through cancelBtnAction.
    header->delegate = std::static_pointer_cast<DropDownView>(shared_from_this());
    header->setAppearance(appearance);
    return header;
  }
  auto option = table.dequeueReusableCell<DropdownOptionsCell>(className<DropdownOptionsCell>(), indexPath);
  if (!option) return nullptr;
  option->optionTitleLabel->setText(title);
  // Form rows never show an arrow: the row keeps the hidden arrow it starts with.
  if (dropDownType == DropDownType::DropDownProperty) option->arrowImageView->hidden = !opensLevel;
  option->setAppearance(appearance);
  return option;
}

void DropDownView::didSelectRowAt(platform::TableView& /*tableView*/, platform::IndexPath indexPath) {
  auto keep = shared_from_this();
  const int row = indexPath.row;
  if (dropDownType == DropDownType::Category) {
    const auto* tapped = formForRow(row);
    if (!tapped) return;
    // The header row shows the "--" form, which stands for no form.
    reportForm(row == 0 ? std::nullopt : std::optional<form::Form>(*tapped));
    return;
  }
  // Below the top level the header row goes back one level; at the top it holds the empty choice
  // and goes through didSelect like any other option.
  if (row == 0 && cellItems_.parentItem) {
    goBack();
    return;
  }
  if (auto item = itemForRow(row)) didSelect(std::move(item));
}

void DropDownView::cancelBtnAction() {
  auto keep = shared_from_this();
  // Cancel asks the owner to dismiss the overlay.
  if (auto owner = delegate.lock()) owner->dismissDropDownForm();
}

void DropDownView::reloadTable() {
  if (tableView) tableView->reloadData();
}

void DropDownView::reportItem(const std::optional<form::DropdownItem>& item) {
  // The overlay's indexPath goes along with each answer.
  if (auto owner = delegate.lock()) owner->didSelectDropDownItem(item, indexPath);
}

void DropDownView::reportForm(const std::optional<form::Form>& form) {
  if (auto owner = delegate.lock()) owner->didSelectForm(form, indexPath);
}

}  // namespace tarvik::views
