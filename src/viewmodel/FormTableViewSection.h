#pragma once

#include <vector>

#include "tarvik/form/Property.h"
#include "viewmodel/FormTableViewSectionType.h"

namespace tarvik::viewmodel {

// One section of the ask table. The fields are copies: changing them changes nothing in the view model.
struct FormTableViewSection {
  FormTableViewSectionType sectionType;
  // Row order. Only a field section has any; its first field is the mandatory one.
  std::vector<form::Property> properties;
};

}  // namespace tarvik::viewmodel
