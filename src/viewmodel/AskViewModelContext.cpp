#include "sdk/DictionaryExtensions.h"
#include "viewmodel/AskViewModel.h"
#include "viewmodel/RevealedFields.h"

namespace tarvik::viewmodel {

using form::PropertyType;

namespace {

// What a required field tells the host: its text, its chosen option's const or its switch state.
void addAnswer(Context& context, const form::Property& field) {
  switch (*field.propertyType) {
    case PropertyType::Email:
    case PropertyType::Subject:
    case PropertyType::TextDescription:
      // Also a text that failed its check: the host sees what the user typed.
      if (field.value) context[*field.name] = *field.value;
      break;
    case PropertyType::Dropdown:
      if (const auto* option = chosenOption(field); option && option->const_)
        context[*field.name] = *option->const_;
      break;
    case PropertyType::Boolean:
      context[*field.name] = field.booleanValue;
      break;
    case PropertyType::Attachment:
    case PropertyType::Others:
      break;
  }
}

}  // namespace

Context AskViewModel::currentContext() const {
  auto context = Context::object();
  if (const auto user = selectedUser(); user && user->buttonText && userTypes.size() > 1) {
    context["userType"] = *user->buttonText;
  }
  if (const auto form = selectedForm(); form && form->id) {
    context["formIdSelected"] = *form->id;
    for (const auto& field : form->requiredProperties) {
      if (field.name && field.propertyType) addAnswer(context, field);
    }
  } else if (textDescription) {
    context["description"] = *textDescription;
  }
  merge(context, commonOptions->initialContext);
  return context;
}

}  // namespace tarvik::viewmodel
