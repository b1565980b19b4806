/*
 * Builds default form settings: both pre-forms exist and the support options start with a single
 * email option. The whitelist getters return copies, and an empty list if a form pointer has been
 * cleared.
 */
#include "tarvik/FormSettings.h"

namespace tarvik {

FormSettings::FormSettings()
    : preContactForm(std::make_shared<PreContactForm>()),
      preQuestionForm(std::make_shared<PreQuestionForm>()),
      supportOptions{std::make_shared<EmailOption>()} {}

std::vector<std::string> FormSettings::preQuestionFieldIdWhitelist() const {
  // Copies the list, or returns an empty one when `preQuestionForm` was set to null.
  return preQuestionForm ? preQuestionForm->fieldIdWhitelist : std::vector<std::string>{};
}

std::vector<std::string> FormSettings::preContactFieldIdWhitelist() const {
  return preContactForm ? preContactForm->fieldIdWhitelist : std::vector<std::string>{};
}

}  // namespace tarvik
