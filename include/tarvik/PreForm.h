#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tarvik {

// A short form made of the selected ticket form's required fields, narrowed to a white list of names
// (all of them when the list is empty).
class PreForm {
 public:
  PreForm() = default;
  PreForm(bool show, std::vector<std::string> fieldIdWhitelist,
          std::optional<std::string> instructionText = {})
      : show(show),
        fieldIdWhitelist(std::move(fieldIdWhitelist)),
        instructionText(std::move(instructionText)) {}
  virtual ~PreForm() = default;

  bool show = false;
  std::vector<std::string> fieldIdWhitelist;
  std::optional<std::string> instructionText;
};

// Shown in the Ask step in place of the question text.
class PreQuestionForm : public PreForm {
 public:
  using PreForm::PreForm;
};

// Shown in the Complete step before the contact options.
class PreContactForm : public PreForm {
 public:
  using PreForm::PreForm;
};

}  // namespace tarvik
