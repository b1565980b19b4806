#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tarvik/platform/CollectionView.h"
#include "tarvik/platform/TableView.h"
#include "tarvik/platform/TableViewCell.h"
#include "tarvik/platform/View.h"
#include "tarvik/platform/ViewController.h"

namespace tarvik::drivers {

// Acts on the support flow as a person would, by what the screens show: the flow that `host` presents,
// its step menu, the form of the current step (rows found by their titles, with or without the " *" of
// a mandatory row), the option overlay and the buttons. Each action returns whether the person could do
// it; nothing here reaches past what is on screen.
class Flow {
 public:
  explicit Flow(std::shared_ptr<platform::ViewController> host);

  // The flow's root container while it is presented, else nothing.
  [[nodiscard]] std::shared_ptr<platform::ViewController> container() const;
  // The child screen of the current step.
  [[nodiscard]] std::shared_ptr<platform::ViewController> screen() const;
  // The form of the current step: the first table of the child screen.
  [[nodiscard]] std::shared_ptr<platform::TableView> form() const;
  // The step menu and the title of its selected tab.
  [[nodiscard]] std::shared_ptr<platform::CollectionView> menu() const;
  [[nodiscard]] std::optional<std::string> selectedStep() const;

  // The titles of the form's rows as shown (a mandatory row's with its " *"), in order (rows without a
  // title are left out).
  [[nodiscard]] std::vector<std::string> rowTitles() const;
  // The row showing `title`; nothing when no row shows it.
  [[nodiscard]] std::shared_ptr<platform::TableViewCell> row(const std::string& title) const;
  // The title of the row showing `title` as the person reads it: "Title *" on a mandatory row, "Title"
  // on any other; nothing when no row shows it.
  [[nodiscard]] std::optional<std::string> shownTitle(const std::string& title) const;
  // The option overlay while it is open.
  [[nodiscard]] std::shared_ptr<platform::View> overlay() const;

  // Taps the persona tile that reads `buttonText`.
  bool pickPersona(const std::string& buttonText);
  // Types into the question box (the form's first multi-line input) and leaves it.
  bool typeQuestion(const std::string& text);
  // Types into the text field of the row titled `title` and leaves it.
  bool typeInto(const std::string& title, const std::string& text);
  // Flips the switch of the row titled `title`.
  bool toggle(const std::string& title);
  // Taps the row titled `title` (outside its controls).
  bool tapRow(const std::string& title);
  // Taps the choice box of the dropdown row titled `title`, which opens the option overlay.
  bool openDropdown(const std::string& title);
  // Taps the entry reading `title` in the open option overlay.
  bool choose(const std::string& title);
  // Taps the visible button titled `title` on the flow's screens.
  bool press(const std::string& title);

 private:
  [[nodiscard]] std::shared_ptr<platform::View> containerView() const;

  std::weak_ptr<platform::ViewController> host_;
};

}  // namespace tarvik::drivers
