/*
 * Builds ticket-form configuration JSON texts with nlohmann::json and returns them compact: a form
 * of many dropdowns with rules that reveal a fixed set of its fields, a form whose order list
 * repeats one field, and a form whose single dropdown has option titles laid out as a four-level
 * tree. Each function builds its option and rule lists in one pass over the options, then nests
 * them under "conditionalFieldRules" and one form with id "1".
 */
#include "support/LargeConfigurations.h"

#include <cmath>

#include <nlohmann/json.hpp>

namespace tarvik::support {
namespace {

// Built by appending: g++ 12 warns falsely (-Wrestrict) on a literal plus a number's text at -O2.
std::string numbered(const char* prefix, int number) {
  std::string text(prefix);
  text += std::to_string(number);
  return text;
}

}  // namespace

std::string revealingConfiguration(int dropdowns, int options, int revealed) {
  auto order = nlohmann::json::array();
  auto fields = nlohmann::json::object();
  for (int field = 0; field < dropdowns; ++field) {
    auto oneOf = nlohmann::json::array();
    for (int option = 0; option < options; ++option) {
      oneOf.push_back({{"const", numbered("v", option)}, {"title", numbered("Choice ", option)}});
    }
    const std::string name = numbered("f", field);
    order.push_back(name);
    fields[name] = {{"title", numbered("Field ", field)}, {"oneOf", std::move(oneOf)}};
  }
  auto select = nlohmann::json::array();
  for (int field = 0; field < revealed; ++field) select.push_back(numbered("f", field));
  auto rules = nlohmann::json::array();
  // One rule per option, all keyed on field "f0" and each selecting the same first `revealed`
  // names, so the rule count equals `options`.
  for (int option = 0; option < options; ++option) {
    rules.push_back({{"formId", 1}, {"field", "f0"}, {"value", numbered("v", option)}, {"select", select}});
  }
  const nlohmann::json configuration{{"conditionalFieldRules", std::move(rules)},
                                     {"forms",
                                      {{{"id", "1"},
                                        {"title", "Support"},
                                        {"ui:order", order},
                                        {"required", order},
                                        {"properties", fields}}}}};
  return configuration.dump();
}

std::string repeatedOrderConfiguration(int repeats, int options) {
  auto oneOf = nlohmann::json::array();
  auto rules = nlohmann::json::array();
  for (int option = 0; option < options; ++option) {
    const std::string value = std::to_string(option);
    oneOf.push_back({{"const", value}, {"title", value}});
    // These rules name no field, and each selects "d", the field that holds the options.
    rules.push_back({{"formId", 1}, {"value", value}, {"select", {"d"}}});
  }
  const nlohmann::json configuration{
      {"conditionalFieldRules", std::move(rules)},
      {"forms",
       {{{"id", "1"},
         {"ui:order", nlohmann::json::array_t(static_cast<std::size_t>(repeats), "d")},
         {"required", {"d"}},
         {"properties", {{"d", {{"oneOf", std::move(oneOf)}}}}}}}}};
  return configuration.dump();
}

std::string optionTreeConfiguration(int options) {
  // The fourth root rounded up, so that four levels of fanOut cover the options: 100 gives 3.16,
  // so fanOut 4, and option 57 has topic 14, group 3, category 0, titled "Category 0 :: Group 3 ::
  // Topic 2 :: Item 57".
  const int fanOut = static_cast<int>(std::ceil(std::pow(options, 0.25)));
  auto oneOf = nlohmann::json::array();
  auto rules = nlohmann::json::array();
  for (int option = 0; option < options; ++option) {
    const int topic = option / fanOut;
    const int group = topic / fanOut;
    const int category = group / fanOut;
    const std::string value = "item-" + std::to_string(option);
    oneOf.push_back({{"const", value},
                     {"title", "Category " + std::to_string(category) + " :: Group " +
                                   std::to_string(group % fanOut) + " :: Topic " +
                                   std::to_string(topic % fanOut) + " :: Item " + std::to_string(option)}});
    // Options 0, 100, 200 and so on each get a rule revealing "serial" and "details"; with no
    // options the loop never divides by the zero fanOut.
    if (option % 100 == 0) {
      rules.push_back(
          {{"field", "device"}, {"value", value}, {"select", {"serial", "details"}}, {"formId", 1}});
    }
  }
  const nlohmann::json configuration{
      {"instructions", "Tell us what went wrong."},
      {"conditionalFieldRules", rules},
      {"forms",
       {{{"id", "1"},
         {"title", "Hardware"},
         {"is_default", true},
         {"ui:order", {"subject", "device", "serial", "details"}},
         {"required", {"subject", "device"}},
         {"properties",
          {{"subject", {{"title", "Subject"}}},
           {"device", {{"title", "Device"}, {"oneOf", oneOf}}},
           {"serial", {{"title", "Serial number"}}},
           {"details", {{"title", "Details"}, {"ui:widget", "textarea"}}}}}}}}};
  return configuration.dump();
}

}  // namespace tarvik::support
