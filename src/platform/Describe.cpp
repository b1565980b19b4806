/*
 * Turns a view tree into indented text, two spaces per level, with one line per shown view giving
 * its kind, its state and, for list cells, the cell's index path. Hidden or fully transparent
 * views are left out together with their subtrees. For a controller, the root view is laid out
 * first, and then each presented controller in the chain is appended; alerts appear as their
 * title, message and buttons.
 */
#include "tarvik/platform/Describe.h"

#include <memory>

#include "tarvik/platform/AlertController.h"
#include "tarvik/platform/CollectionView.h"
#include "tarvik/platform/Quoted.h"
#include "tarvik/platform/TableView.h"

namespace tarvik::platform {
namespace {

std::string place(const char* word, const std::optional<IndexPath>& indexPath) {
  // For example, section 1 and row 3 give " row 1.3"; no index path gives nothing.
  if (!indexPath) return {};
  return std::string(" ") + word + " " + std::to_string(indexPath->section) + "." +
         std::to_string(indexPath->row);
}

// Where a list's cell stands in its list.
std::string rowSuffix(const View& view) {
  auto parent = view.superview();
  if (auto table = std::dynamic_pointer_cast<TableView>(parent)) {
    if (auto cell = dynamic_cast<const TableViewCell*>(&view))
      return place("row", table->indexPathForCell(*cell));
  }
  if (auto collection = std::dynamic_pointer_cast<CollectionView>(parent)) {
    if (auto cell = dynamic_cast<const CollectionViewCell*>(&view)) {
      return place("item", collection->indexPathForCell(*cell));
    }
  }
  return {};
}

void describeInto(const View& view, int depth, std::string& out) {
  if (view.hidden || view.alpha <= 0) return;
  const std::string state = view.describeState();
  // A bare View with no state adds no line, and its children stay at its depth.
  const bool plain = view.kindName() == "View" && state.empty();
  if (!plain) {
    out.append(static_cast<std::size_t>(depth) * 2, ' ');
    out += view.kindName();
    if (!state.empty()) out += " " + state;
    out += rowSuffix(view);
    out += "\n";
  }
  for (const auto& child : view.subviews()) describeInto(*child, plain ? depth : depth + 1, out);
}

std::string describeAlert(const AlertController& alert) {
  std::string out = alert.style == AlertStyle::actionSheet ? "ActionSheet " : "Alert ";
  out += quoted(alert.title) + " " + quoted(alert.message) + "\n";
  // Each button title is listed in brackets on its own indented line.
  for (const auto& action : alert.actions()) out += "  [" + action.title + "]\n";
  return out;
}

}  // namespace

std::string describe(const View& view) {
  std::string out;
  describeInto(view, 0, out);
  return out;
}

std::string describe(ViewController& controller) {
  // An alert has no view of its own to lay out: what a person sees of it is its title, message and buttons.
  if (auto* alert = dynamic_cast<AlertController*>(&controller)) return describeAlert(*alert);
  auto root = controller.view();
  // Layout comes first so that, for example, a collection view has built its cells before they are
  // described.
  root->layoutIfNeeded();
  std::string out = describe(*root);
  for (auto shown = controller.presentedViewController(); shown; shown = shown->presentedViewController()) {
    if (auto alert = std::dynamic_pointer_cast<AlertController>(shown)) {
      out += describeAlert(*alert);
    } else {
      out += "Presented " + shown->className() + "\n" + describe(*shown->view());
    }
  }
  return out;
}

}  // namespace tarvik::platform
