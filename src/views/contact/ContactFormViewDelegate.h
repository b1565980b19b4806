#pragma once

#include <memory>

#include "tarvik/SupportOption.h"

namespace tarvik::views {

// What the person chose on the contact options overlay, heard by the ask screen.
class ContactFormViewDelegate {
 public:
  virtual ~ContactFormViewDelegate() = default;
  // Back to the found solutions (the lower button titled anything but "Back").
  virtual void backToSolutionsAction() = 0;
  // One step back, to the pre-contact form (the lower button titled "Back").
  virtual void contactFormBackBtnAction() = 0;
  virtual void didSelectSupportOption(const std::shared_ptr<SupportOption>& selectedSupportOption) = 0;
};

}  // namespace tarvik::views
