/*
 * Builds the forms, fields and options that the view model's tests feed in, and reads back what
 * the view model stored. The builders stack: field() parses an empty JSON property and then sets
 * its kind, option() and dropdown() hang revealed fields and options beneath it, ticketForm()
 * makes one list both the form's properties and its required ones, and persona() wraps forms.
 * Scenario puts a single selected persona, holding supportForm() by default, under each
 * AskViewModel it makes, all sharing one settings object. storedField() and chosenConst() then
 * search the selected persona's selected form for what the model recorded, and layout() turns
 * table sections into strings a test can compare.
 */
#include "viewmodel/FormRecords.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

namespace tarvik::viewmodel::test {

Property field(const std::string& name, PropertyType kind) {
  // Parsing an empty object means that only the name and the kind set next differ from the
  // parser's defaults.
  auto made = Property::fromPropertyJson(nlohmann::json::object(), name, std::nullopt);
  made.propertyType = kind;
  return made;
}

DropdownItem option(const std::string& value, std::vector<Property> reveals) {
  // Const and title are both `value`. The fields the option reveals are set after parsing and
  // replace whatever parsing gave.
  auto made = DropdownItem::fromDropdownJson({{"const", value}, {"title", value}}, std::nullopt);
  made.targetProperties = std::move(reveals);
  return made;
}

Property dropdown(const std::string& name, std::vector<DropdownItem> options) {
  auto made = field(name, PropertyType::Dropdown);
  made.dropDownItems = std::move(options);
  return made;
}

Form ticketForm(std::optional<std::string> id, std::vector<Property> required) {
  Form form;
  form.id = std::move(id);
  // The title repeats the id, so an absent id leaves the title absent too.
  form.title = form.id;
  // The first list is copied and the second takes the moved vector, so the two start equal but are
  // separate. storedField() reads only requiredProperties.
  form.properties = required;
  form.requiredProperties = std::move(required);
  return form;
}

std::shared_ptr<Persona> persona(const std::string& apiKey, std::vector<Form> forms) {
  // Names are built from the key, for example "key" gives "connector-key" and "Button key".
  auto made = std::make_shared<Persona>(1, apiKey, "connector-" + apiKey, "Button " + apiKey);
  made->forms = std::move(forms);
  return made;
}

Form supportForm() {
  // Built from the bottom up because each dropdown is copied into the option that reveals it: part
  // must exist before reason, and reason before category.
  auto part = dropdown("part", {option("screen"), option("other")});
  auto reason = dropdown("reason", {option("damaged", {part, field("photo", PropertyType::Others)}),
                                    option("other", {field("details", PropertyType::Others)})});
  auto category = dropdown("category", {option("refund", {reason, field("order", PropertyType::Others)}),
                                        option("invoice"), option("other")});
  auto priority = dropdown(
      "priority", {option("high", {dropdown("impact", {option("many"), option("other")})}), option("low")});
  return ticketForm("100", {field("email", PropertyType::Email), field("subject", PropertyType::Subject),
                            field("description", PropertyType::TextDescription), category, priority,
                            field("consent", PropertyType::Boolean)});
}

Scenario::Scenario(std::vector<Form> forms) {
  personas.push_back(persona("key", std::move(forms)));
  // Only the first persona is selected, and storedField() needs selectedUser() to find it.
  personas.front()->isSelected = true;
}

AskViewModel Scenario::model(MenuBarType step) const {
  // Each call builds a new view model over the same shared persona and settings pointers.
  return AskViewModel(personas, step, settings);
}

AskViewModel Scenario::modelWithForm(MenuBarType step) const {
  auto made = model(step);
  // Reports a non-fatal failure and returns the model without a form, so the test goes on instead
  // of reading front() of an empty list.
  if (made.forms.empty()) {
    ADD_FAILURE() << "the view model offers no form to choose";
    return made;
  }
  made.didSelectForm(made.forms.front());
  return made;
}

const Property& storedField(const AskViewModel& model, const std::string& name) {
  const auto user = model.selectedUser();
  // Throwing lets a helper that returns a reference stop the test, and gtest reports the uncaught
  // exception as a failure.
  if (!user) throw std::logic_error("no persona selected");
  const auto form =
      std::find_if(user->forms.begin(), user->forms.end(), [](const auto& f) { return f.isSelected; });
  if (form == user->forms.end()) throw std::logic_error("no form selected");
  // Searches only the required list, so a field that exists only under an option is not found
  // here.
  const auto& fields = form->requiredProperties;
  const auto found =
      std::find_if(fields.begin(), fields.end(), [&](const auto& f) { return f.name == name; });
  if (found == fields.end()) throw std::logic_error("no required field " + name);
  return *found;
}

std::optional<std::string> chosenConst(const Property& field) {
  const auto& options = field.dropDownItems;
  const auto chosen =
      std::find_if(options.begin(), options.end(), [](const auto& o) { return o.isSelected; });
  if (chosen == options.end()) return std::nullopt;
  return chosen->const_;
}

// Section kinds come out by name, and a field section comes out as its names joined, for example
// email and subject give "email/subject". An unnamed field shows as "?".
std::vector<std::string> layout(const std::vector<FormTableViewSection>& sections) {
  std::vector<std::string> texts;
  for (const auto& section : sections) {
    switch (section.sectionType) {
      case FormTableViewSectionType::Header:
        texts.emplace_back("Header");
        break;
      case FormTableViewSectionType::UserType:
        texts.emplace_back("UserType");
        break;
      case FormTableViewSectionType::Category:
        texts.emplace_back("Category");
        break;
      case FormTableViewSectionType::Property: {
        std::string names;
        for (const auto& property : section.properties) {
          if (!names.empty()) names += '/';
          names += property.name.value_or("?");
        }
        texts.push_back(names);
        break;
      }
    }
  }
  return texts;
}

}  // namespace tarvik::viewmodel::test
