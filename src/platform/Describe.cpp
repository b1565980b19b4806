#include "platform/Describe.h"

#include <memory>

#include "platform/AlertController.h"
#include "platform/Quoted.h"
#include "platform/TableView.h"

namespace tarvik::platform {
namespace {

std::string rowSuffix(const View& view) {
  auto table = std::dynamic_pointer_cast<TableView>(view.superview());
  auto cell = dynamic_cast<const TableViewCell*>(&view);
  if (!table || !cell) return {};
  auto indexPath = table->indexPathForCell(*cell);
  if (!indexPath) return {};
  return " row " + std::to_string(indexPath->section) + "." + std::to_string(indexPath->row);
}

void describeInto(const View& view, int depth, std::string& out) {
  if (view.hidden || view.alpha <= 0) return;
  const std::string state = view.describeState();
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
  std::string out = describe(*controller.view());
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
