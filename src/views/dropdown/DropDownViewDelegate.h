#pragma once

#include <optional>

#include "tarvik/form/DropdownItem.h"
#include "tarvik/form/Form.h"
#include "tarvik/platform/IndexPath.h"

namespace tarvik::views {

// The owner of a dropdown overlay: it hears every choice and Cancel, and closes the overlay itself.
// Every choice comes with the overlay's `indexPath`, the row of the ask form that opened it.
class DropDownViewDelegate {
 public:
  virtual ~DropDownViewDelegate() = default;
  // An option that opens no further level; nothing when the user chose the "--" placeholder (no value).
  virtual void didSelectDropDownItem(const std::optional<form::DropdownItem>& item,
                                     const std::optional<platform::IndexPath>& indexPath) = 0;
  // A ticket form; nothing when the user chose the "--" row (no form).
  virtual void didSelectForm(const std::optional<form::Form>& form,
                             const std::optional<platform::IndexPath>& indexPath) = 0;
  // Cancel in the overlay's header row.
  virtual void dismissDropDownForm() = 0;
};

}  // namespace tarvik::views
