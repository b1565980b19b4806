#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tarvik/form/DropdownItem.h"
#include "tarvik/form/Form.h"
#include "tarvik/form/Property.h"
#include "tarvik/FormSettings.h"
#include "tarvik/Persona.h"
#include "viewmodel/AskViewModel.h"

// Small builders of forms, fields and options for the view model's tests, and readers of what it stored.
namespace tarvik::viewmodel::test {

using form::DropdownItem;
using form::Form;
using form::Property;
using form::PropertyType;

Property field(const std::string& name, PropertyType kind);
DropdownItem option(const std::string& value, std::vector<Property> reveals = {});
Property dropdown(const std::string& name, std::vector<DropdownItem> options);
Form ticketForm(std::optional<std::string> id, std::vector<Property> required);
std::shared_ptr<Persona> persona(const std::string& apiKey, std::vector<Form> forms = {});

// Form "100": e-mail, subject, description, two dropdowns and a switch, all required.
//   category: refund -> [reason, order], invoice, other
//     reason: damaged -> [part, photo], other -> [details]
//       part: screen, other                       (a dropdown revealed two levels down)
//   priority: high -> [impact], low
//     impact: many, other                         (revealed under the second dropdown)
//   consent: a switch
// "other" is a const of four fields.
Form supportForm();

// One persona, selected, holding `forms`; a view model for `step` over it.
struct Scenario {
  std::shared_ptr<FormSettings> settings = std::make_shared<FormSettings>();
  std::vector<std::shared_ptr<Persona>> personas;
  explicit Scenario(std::vector<Form> forms = {supportForm()});
  [[nodiscard]] AskViewModel model(MenuBarType step = MenuBarType::Complete) const;
  // A view model on which the first form is chosen.
  [[nodiscard]] AskViewModel modelWithForm(MenuBarType step = MenuBarType::Complete) const;
};

// The selected persona's stored record of the required field `name` of its selected form.
const Property& storedField(const AskViewModel& model, const std::string& name);
// The first chosen option's const, or nothing.
std::optional<std::string> chosenConst(const Property& field);
// One text per section: "Header", "UserType", "Category", or a field section's field names joined by "/".
std::vector<std::string> layout(const std::vector<FormTableViewSection>& sections);

}  // namespace tarvik::viewmodel::test
