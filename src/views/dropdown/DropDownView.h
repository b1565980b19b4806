#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tarvik/form/DropdownItem.h"
#include "tarvik/form/Form.h"
#include "tarvik/platform/IndexPath.h"
#include "tarvik/platform/TableView.h"
#include "tarvik/platform/View.h"
#include "tarvik/TarvikAppearance.h"
#include "views/dropdown/DropDownType.h"
#include "views/dropdown/DropDownViewDelegate.h"
#include "views/dropdown/DropdownHeaderCellDelegate.h"

namespace tarvik::views {

// The overlay through which the user picks a ticket form, or walks a dropdown field's option tree level
// by level and picks an option. It reports a choice, no choice ("--") or Cancel to its delegate and never
// closes itself: the owner removes it. An overlay serves one opening.
//
// Its owner loads it from the nib "DropDownView", sets `indexPath`, `delegate`, `items`, `dropDownType`
// and `appearance` (and `forms`, the "--" form first, to list forms) and calls updatedCellItems().
// Nothing here restyles on assignment.
//
// Row 0 is always the header row. Below the top level it shows the option being walked into; a tap on it
// goes back one level. The cursor of the walk is the `isSelected` flag in the overlay's own copy of the
// options: the first flagged entry is the option whose level is open.
class DropDownView : public platform::View,
                     public platform::TableViewDataSource,
                     public platform::TableViewDelegate,
                     public DropdownHeaderCellDelegate {
 public:
  using View::View;

  // The overlay's nib: the overlay and its table, wired to it (loading then runs awakeFromNib()).
  [[nodiscard]] static std::shared_ptr<platform::View> instantiateFromNib();

  // The table of the nib; holding it strongly makes no cycle, since the table holds its data source
  // weakly.
  std::shared_ptr<platform::TableView> tableView;
  std::weak_ptr<DropDownViewDelegate> delegate;
  // Every option of one dropdown field, of all levels, in the field's order; the overlay's own copy.
  std::vector<form::DropdownItem> items;
  // The rows of `Category` mode, the "--" form first.
  std::vector<form::Form> forms;
  // The ask-form row that opened the overlay, handed back with every choice.
  std::optional<platform::IndexPath> indexPath;
  DropDownType dropDownType = DropDownType::Category;
  // Handed to every header and option row when the row is configured.
  std::shared_ptr<TarvikAppearance> appearance = std::make_shared<TarvikAppearance>();

  // The rows of the open level in `DropDownProperty` mode, header included.
  [[nodiscard]] int cellItemsCount() const;
  // Rebuilds the open level from `items`: the level of the first flagged option, or the top level
  // ("--" first) when none is flagged. A flagged option without sub-options is an answer recorded
  // earlier: its parent's level opens instead.
  void updatedCellItems();
  void unselectDropDowns();
  // Applies a choice: walks into an option with sub-options, goes back to the top level for nothing,
  // reports any other option found by its const, reports "--" as no value, and ignores the rest.
  void didSelect(std::optional<form::DropdownItem> dropDownItem);
  [[nodiscard]] static std::optional<std::size_t> getIndexOfSelectedItem(
      const std::vector<form::DropdownItem>& inItems);
  // Where in `items` the option is, found by its const alone; an option without a const is nowhere.
  [[nodiscard]] std::optional<std::size_t> getIndexOf(const form::DropdownItem& dropDownItem) const;

  void awakeFromNib() override;
  void layoutSubviews() override;

  int numberOfRowsInSection(platform::TableView& tableView, int section) override;
  std::shared_ptr<platform::TableViewCell> cellForRowAt(platform::TableView& tableView,
                                                        platform::IndexPath indexPath) override;
  void didSelectRowAt(platform::TableView& tableView, platform::IndexPath indexPath) override;
  void cancelBtnAction() override;

  [[nodiscard]] std::string kindName() const override { return "DropDownView"; }

 private:
  // The open level: the option walked into (none at the top level) and the entries below it.
  struct CellItems {
    std::optional<form::DropdownItem> parentItem;
    std::vector<form::DropdownItem> items;
  };

  void initialSetup();
  // The header's tap below the top level: the level of the open option's parent, or the top level.
  void goBack();
  // The entry of `items` with that const; nothing for an absent const, which names no option.
  [[nodiscard]] std::optional<std::size_t> indexOfConst(const std::optional<std::string>& itemConst) const;
  [[nodiscard]] std::optional<form::DropdownItem> itemWithConst(
      const std::optional<std::string>& itemConst) const;
  // The option shown in a row of `DropDownProperty` mode; nothing for a row that is not there.
  [[nodiscard]] std::optional<form::DropdownItem> itemForRow(int row) const;
  // The form shown in a row of `Category` mode; nothing for a row that is not there.
  [[nodiscard]] const form::Form* formForRow(int row) const;
  void reloadTable();
  void reportItem(const std::optional<form::DropdownItem>& item);
  void reportForm(const std::optional<form::Form>& form);

  CellItems cellItems_;
};

}  // namespace tarvik::views
