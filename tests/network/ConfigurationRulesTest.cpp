#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "network/TicketConfigResponse.h"

// How a configuration answer's conditional rules reach its forms: a rule goes to the forms of its own form
// id only, and those forms share it rather than each keeping a copy, so an answer with many rules and many
// forms costs memory once per rule and once per form.
namespace tarvik::network {
namespace {

form::TicketFormConfiguration read(const nlohmann::json& answer) {
  HttpResponse response;
  response.statusCode = 200;
  response.body = answer.dump();
  auto configuration = readTicketConfig(response);
  if (configuration.isFailure()) throw std::runtime_error("the configuration did not read");
  return std::move(configuration).value();
}

// `forms` copies of one form with a required dropdown field whose option "x" a rule may reveal "b" with.
nlohmann::json formsWithRules(int forms, int rules, const nlohmann::json& formId,
                              const nlohmann::json& ruleFormId) {
  nlohmann::json form{
      {"ui:order", {"kind", "b"}},
      {"required", {"kind"}},
      {"properties",
       {{"kind", {{"oneOf", {{{"const", "x"}, {"title", "X"}}}}}}, {"b", nlohmann::json::object()}}}};
  if (!formId.is_null()) form["id"] = formId;
  nlohmann::json rule{{"value", "x"}, {"select", {"b"}}};
  if (!ruleFormId.is_null()) rule["formId"] = ruleFormId;
  return {{"conditionalFieldRules", nlohmann::json::array_t(static_cast<std::size_t>(rules), rule)},
          {"forms", nlohmann::json::array_t(static_cast<std::size_t>(forms), form)}};
}

TEST(ConfigurationRules, ARuleWithoutAFormIdBelongsToNoFormEvenOneWithoutAnId) {
  const auto configuration = read(formsWithRules(300, 300, nullptr, nullptr));
  ASSERT_EQ(configuration.forms.size(), 300u);
  for (const auto& form : configuration.forms) {
    EXPECT_TRUE(form.conditionalFieldRules.empty());
    ASSERT_EQ(form.requiredProperties.size(), 1u);
    ASSERT_FALSE(form.requiredProperties[0].dropDownItems.empty());
    const auto& option = form.requiredProperties[0].dropDownItems[0];
    EXPECT_FALSE(option.targetConditionalFieldRule) << "an absent form id matches nothing";
    EXPECT_TRUE(option.targetProperties.empty());
  }
}

TEST(ConfigurationRules, FormsOfOneIdShareItsRules) {
  const auto configuration = read(formsWithRules(300, 300, "4", 4));
  ASSERT_EQ(configuration.forms.size(), 300u);
  const auto& first = configuration.forms.front();
  ASSERT_EQ(first.conditionalFieldRules.size(), 300u);
  for (const auto& form : configuration.forms) {
    ASSERT_EQ(form.conditionalFieldRules.size(), 300u);
    EXPECT_EQ(&form.conditionalFieldRules[299], &first.conditionalFieldRules[299])
        << "one record, not a copy";
    ASSERT_FALSE(form.requiredProperties.empty());
    ASSERT_FALSE(form.requiredProperties[0].dropDownItems.empty());
    const auto& option = form.requiredProperties[0].dropDownItems[0];
    ASSERT_TRUE(option.targetConditionalFieldRule);
    ASSERT_EQ(option.targetProperties.size(), 1u);
    EXPECT_EQ(option.targetProperties[0].name, "b");
  }
}

TEST(ConfigurationRules, AFormOfAnotherIdOrOfNoneHasNoneOfThem) {
  auto answer = formsWithRules(1, 2, "4", 4);
  answer["forms"].push_back(formsWithRules(1, 0, "5", nullptr)["forms"][0]);
  answer["forms"].push_back(formsWithRules(1, 0, nullptr, nullptr)["forms"][0]);
  const auto configuration = read(answer);
  ASSERT_EQ(configuration.forms.size(), 3u);
  EXPECT_EQ(configuration.forms[0].conditionalFieldRules.size(), 2u);
  EXPECT_TRUE(configuration.forms[1].conditionalFieldRules.empty());
  EXPECT_TRUE(configuration.forms[2].conditionalFieldRules.empty());
  const auto& unnamed = configuration.forms[2].requiredProperties;
  ASSERT_FALSE(unnamed.empty());
  ASSERT_FALSE(unnamed[0].dropDownItems.empty());
  EXPECT_FALSE(unnamed[0].dropDownItems[0].targetConditionalFieldRule);
}

}  // namespace
}  // namespace tarvik::network
