#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tarvik/Context.h"
#include "tarvik/PreForm.h"
#include "tarvik/SupportOption.h"

namespace tarvik {

using SupportOptions = std::vector<std::shared_ptr<SupportOption>>;

// The host's options for the ticket forms, shared by reference between the host, the entry object and
// the flow.
class FormSettings {
 public:
  FormSettings();

  std::shared_ptr<PreContactForm> preContactForm;
  std::shared_ptr<PreQuestionForm> preQuestionForm;
  bool userSelectsForm = true;
  bool allowAttachments = true;
  bool requireCaptcha = true;
  // What the host already knows, keyed by field name.
  Context initialContext = Context::object();
  std::optional<std::string> customTicketFormId;
  std::vector<std::string> hidePropertyList;
  std::string supportEmail;
  SupportOptions supportOptions;

  [[nodiscard]] bool showPreQuestionForm() const { return preQuestionForm && preQuestionForm->show; }
  [[nodiscard]] bool showPreContactForm() const { return preContactForm && preContactForm->show; }
  [[nodiscard]] std::vector<std::string> preQuestionFieldIdWhitelist() const;
  [[nodiscard]] std::vector<std::string> preContactFieldIdWhitelist() const;

  // Replaces the contact options, whole and in order.
  void addSupportOptions(SupportOptions options) { supportOptions = std::move(options); }
};

}  // namespace tarvik
