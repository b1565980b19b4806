/*
 * Drives and reads a form flow presented from a host view controller, the way a user would. Every
 * query starts again from the host, which is held weakly: the controller it presents is the
 * container, the container's first child is the current screen, the first table in that screen is
 * the form, a collection view directly under the container's view is the step menu, and the
 * frontmost visible DropDownView layer is an open dropdown. Rows are found by a visible label that
 * reads a title, alone or with a trailing " *". Actions then tap, type, toggle or select through
 * the shared driver helpers, and return false when any link on the way is missing.
 */
#include "tarvik/drivers/Flow.h"

#include "tarvik/drivers/Drivers.h"

namespace tarvik::drivers {
namespace {

using platform::View;

// Whether a label in the view's tree reads `title`, alone or as a mandatory row's title.
bool shows(View& root, const std::string& title) {
  for (const auto& label : findAll<platform::Label>(root)) {
    const auto& text = label->text();
    if (!text || label->isEffectivelyHidden()) continue;
    // A mandatory row shows its title with " *" appended, so for the title "Name" both "Name" and
    // "Name *" match.
    if (*text == title || *text == title + " *") return true;
  }
  return false;
}

// Gives the first visible, non-empty label text in the order findAll yields, used as a cell's
// title for menu tabs and form rows.
std::optional<std::string> firstTitle(View& root) {
  for (const auto& label : findAll<platform::Label>(root)) {
    if (label->text() && !label->text()->empty() && !label->isEffectivelyHidden()) return label->text();
  }
  return std::nullopt;
}

// The row of `table` showing `title`, with its place.
std::optional<platform::IndexPath> rowShowing(platform::TableView& table, const std::string& title) {
  // Laying out first makes the visible rows and their cells current; only rows the table reports
  // as visible are searched, so a row scrolled out of view is not found.
  table.layoutIfNeeded();
  for (const auto& path : table.indexPathsForVisibleRows()) {
    auto cell = table.cellForRow(path);
    if (cell && shows(*cell, title)) return path;
  }
  return std::nullopt;
}

}  // namespace

Flow::Flow(std::shared_ptr<platform::ViewController> host) : host_(std::move(host)) {}

std::shared_ptr<platform::ViewController> Flow::container() const {
  // Once the weakly held host is gone, this and every query built on it yield nothing.
  auto host = host_.lock();
  return host ? host->presentedViewController() : nullptr;
}

std::shared_ptr<View> Flow::containerView() const {
  auto root = container();
  return root ? root->view() : nullptr;
}

std::shared_ptr<platform::ViewController> Flow::screen() const {
  auto root = container();
  // A container without children has no current screen.
  if (!root || root->children().empty()) return nullptr;
  return root->children().front();
}

std::shared_ptr<platform::TableView> Flow::form() const {
  auto current = screen();
  if (!current) return nullptr;
  // The first table anywhere in the screen's view tree is taken as the form.
  auto tables = findAll<platform::TableView>(*current->view());
  return tables.empty() ? nullptr : tables.front();
}

std::shared_ptr<platform::CollectionView> Flow::menu() const {
  auto root = containerView();
  if (!root) return nullptr;
  // The menu is the container's own collection, outside the child screen.
  for (const auto& child : root->subviews()) {
    // The first direct subview that is a collection view wins.
    if (auto collection = std::dynamic_pointer_cast<platform::CollectionView>(child)) return collection;
  }
  return nullptr;
}

std::optional<std::string> Flow::selectedStep() const {
  auto tabs = menu();
  if (!tabs) return std::nullopt;
  tabs->layoutIfNeeded();
  // Only section 0 is read; the first selected tab gives the step, named by its first visible
  // label.
  for (int item = 0; item < tabs->numberOfItems(0); ++item) {
    auto tab = tabs->cellForItem(platform::IndexPath::forItem(item, 0));
    if (tab && tab->isSelected()) return firstTitle(*tab);
  }
  return std::nullopt;
}

std::vector<std::string> Flow::rowTitles() const {
  std::vector<std::string> titles;
  auto table = form();
  if (!table) return titles;
  table->layoutIfNeeded();
  // Rows without a cell or without any visible label text add nothing, so the list holds only
  // visible, labelled rows.
  for (const auto& path : table->indexPathsForVisibleRows()) {
    auto cell = table->cellForRow(path);
    if (!cell) continue;
    if (auto title = firstTitle(*cell)) titles.push_back(*title);
  }
  return titles;
}

std::shared_ptr<platform::TableViewCell> Flow::row(const std::string& title) const {
  auto table = form();
  if (!table) return nullptr;
  auto path = rowShowing(*table, title);
  // The cell is fetched again by the path that rowShowing found, after it has already laid the
  // table out.
  return path ? table->cellForRow(*path) : nullptr;
}

std::optional<std::string> Flow::shownTitle(const std::string& title) const {
  auto cell = row(title);
  if (!cell) return std::nullopt;
  for (const auto& label : findAll<platform::Label>(*cell)) {
    const auto& text = label->text();
    // Matches the way shows does, but returns the spelling on screen, e.g. "Name *" for a
    // mandatory row, so a caller sees whether the mark is present.
    if (text && !label->isEffectivelyHidden() && (*text == title || *text == title + " *")) return text;
  }
  return std::nullopt;
}

std::shared_ptr<View> Flow::overlay() const {
  auto root = containerView();
  if (!root) return nullptr;
  const auto& layers = root->subviews();
  // Searched from the last subview back, so the frontmost matching layer wins; a layer with alpha
  // 0 counts as closed.
  for (auto it = layers.rbegin(); it != layers.rend(); ++it) {
    if ((*it)->kindName() == "DropDownView" && (*it)->alpha > 0) return *it;
  }
  return nullptr;
}

bool Flow::pickPersona(const std::string& buttonText) {
  auto table = form();
  if (!table) return false;
  table->layoutIfNeeded();
  // Each collection view inside the form is tried in turn; within one, buttons are matched by
  // current title before tiles are matched by visible label.
  for (const auto& grid : findAll<platform::CollectionView>(*table)) {
    grid->layoutIfNeeded();
    // A tile that is a button takes the tap itself; otherwise the grid selects the tile.
    for (const auto& button : findAll<platform::Button>(*grid)) {
      if (button->currentTitle() == buttonText) return tap(*button);
    }
    for (int item = 0; item < grid->numberOfItems(0); ++item) {
      const auto path = platform::IndexPath::forItem(item, 0);
      auto tile = grid->cellForItem(path);
      if (tile && shows(*tile, buttonText)) return selectItem(*grid, path);
    }
  }
  return false;
}

bool Flow::typeQuestion(const std::string& text) {
  auto table = form();
  if (!table) return false;
  table->layoutIfNeeded();
  auto boxes = findAll<platform::TextView>(*table);
  // Only the form's first text view is used; false when the form has none.
  return !boxes.empty() && type(*boxes.front(), text);
}

bool Flow::typeInto(const std::string& title, const std::string& text) {
  auto cell = row(title);
  if (!cell) return false;
  auto fields = findAll<platform::TextField>(*cell);
  // A text field in the row is preferred over a text view.
  if (!fields.empty()) return type(*fields.front(), text);
  auto boxes = findAll<platform::TextView>(*cell);
  return !boxes.empty() && type(*boxes.front(), text);
}

bool Flow::toggle(const std::string& title) {
  auto cell = row(title);
  if (!cell) return false;
  auto switches = findAll<platform::Switch>(*cell);
  // The qualified name calls the free driver function, not this member of the same name.
  return !switches.empty() && drivers::toggle(*switches.front());
}

bool Flow::tapRow(const std::string& title) {
  auto table = form();
  if (!table) return false;
  auto path = rowShowing(*table, title);
  // The row is selected through the table rather than by tapping the cell.
  return path && selectRow(*table, *path);
}

bool Flow::openDropdown(const std::string& title) {
  auto cell = row(title);
  if (!cell) return false;
  for (const auto& view : findAll<View>(*cell)) {
    // The first view in the row's tree with at least one tap recognizer is taken as the dropdown's
    // trigger.
    if (view->tapRecognizerCount() > 0) return tap(*view);
  }
  return false;
}

bool Flow::choose(const std::string& title) {
  // Works only while a dropdown is open; its first table lists the choices, which are matched like
  // form rows.
  auto open = overlay();
  if (!open) return false;
  auto tables = findAll<platform::TableView>(*open);
  if (tables.empty()) return false;
  auto path = rowShowing(*tables.front(), title);
  return path && selectRow(*tables.front(), *path);
}

bool Flow::press(const std::string& title) {
  auto root = containerView();
  if (!root) return false;
  // Buttons anywhere in the container view's tree are searched in findAll order, and a hidden
  // button with the title is passed over.
  for (const auto& button : findAll<platform::Button>(*root)) {
    if (button->currentTitle() == title && !button->isEffectivelyHidden()) return tap(*button);
  }
  return false;
}

}  // namespace tarvik::drivers
