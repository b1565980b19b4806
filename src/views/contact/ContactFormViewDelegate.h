#pragma once

#include <memory>

#include "tarvik/SupportOption.h"

namespace tarvik::views {

// The contact options overlay's owner.
class ContactFormViewDelegate {
 public:
  virtual ~ContactFormViewDelegate() = default;
  virtual void backToSolutionsAction() = 0;
  virtual void contactFormBackBtnAction() = 0;
  virtual void didSelectSupportOption(const std::shared_ptr<SupportOption>& selectedSupportOption) = 0;
};

}  // namespace tarvik::views
