#pragma once

namespace tarvik::viewmodel {

// What one section of the ask table shows, in the order the sections stand.
enum class FormTableViewSectionType {
  Header,    // the step's help text
  Category,  // the ticket form picker
  UserType,  // the persona picker
  Property,  // one required field, then the fields its dropdown choice reveals
};

}  // namespace tarvik::viewmodel
