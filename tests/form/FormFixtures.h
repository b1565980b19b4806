#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tarvik/form/Property.h"

namespace tarvik::form::testing {

// A configuration fixture of tests/fixtures, parsed.
inline nlohmann::json loadFixture(const std::string& name) {
  std::ifstream file(std::string(TARVIK_FIXTURES_DIR) + "/" + name);
  std::stringstream text;
  text << file.rdbuf();
  return nlohmann::json::parse(text.str());
}

// The fields' names, in order ("?" for a field without one).
template <class Fields>
std::vector<std::string> namesOf(const Fields& fields) {
  std::vector<std::string> names;
  for (const auto& field : fields) names.push_back(field.name.value_or("?"));
  return names;
}

}  // namespace tarvik::form::testing
