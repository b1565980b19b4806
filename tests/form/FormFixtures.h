#pragma once

#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

namespace tarvik::form::testing {

// A configuration fixture of tests/fixtures, parsed.
inline nlohmann::json loadFixture(const std::string& name) {
  std::ifstream file(std::string(TARVIK_FIXTURES_DIR) + "/" + name);
  std::stringstream text;
  text << file.rdbuf();
  return nlohmann::json::parse(text.str());
}

}  // namespace tarvik::form::testing
