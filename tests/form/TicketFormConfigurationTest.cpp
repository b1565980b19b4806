/*
 * Checks TicketFormConfiguration::fromJson, which reads a whole configuration document into its
 * instructions text and its forms. Conditional field rules from the same document are attached to
 * the forms they name. The first test reads a fixture file and follows one option's revealed
 * fields. The second shows that a non-object gives no configuration at all, while an object with
 * missing or mistyped members still gives one, with those parts left empty.
 */
#include "form/TicketFormConfiguration.h"

#include <gtest/gtest.h>

#include "form/FormFixtures.h"

namespace tarvik::form {
namespace {

using testing::namesOf;

TEST(TicketFormConfigurationTest, ReadsFormsRulesAndInstructionsOfTheWholeDocument) {
  const auto configuration =
      TicketFormConfiguration::fromJson(testing::loadFixture("form-configuration.json"));
  ASSERT_TRUE(configuration);
  EXPECT_EQ(configuration->instructions, "Tell us what went wrong.");
  ASSERT_EQ(configuration->forms.size(), 2u);

  // Form "101" is the default form. It has five fields in its UI order, and two of them are
  // required.
  const auto& hardware = configuration->forms[0];
  EXPECT_EQ(hardware.id, "101");
  EXPECT_TRUE(hardware.isDefault);
  EXPECT_EQ(namesOf(hardware.properties),
            (std::vector<std::string>{"subject", "device", "serial", "details", "urgent"}));
  ASSERT_EQ(namesOf(hardware.requiredProperties), (std::vector<std::string>{"subject", "device"}));
  EXPECT_EQ(hardware.conditionalFieldRules.size(), 2u);

  // The rules come after the forms in the document and still reach them.
  const auto& device = hardware.requiredProperties[1];
  ASSERT_EQ(device.dropDownItems.size(), 6u);
  const auto& screen = device.dropDownItems[3];
  EXPECT_EQ(screen.const_, "screen");
  EXPECT_EQ(screen.title, "Screen");
  // Choosing "screen" reveals "serial" then "details", listed in the form's field order.
  EXPECT_EQ(namesOf(screen.targetProperties), (std::vector<std::string>{"serial", "details"}));

  const auto& billing = configuration->forms[1];
  EXPECT_FALSE(billing.isDefault);
  ASSERT_GE(billing.requiredProperties.size(), 2u);
  ASSERT_FALSE(billing.requiredProperties[1].dropDownItems.empty());
  EXPECT_EQ(namesOf(billing.requiredProperties[1].dropDownItems[0].targetProperties),
            (std::vector<std::string>{"email"}));
}

TEST(TicketFormConfigurationTest, MissingOrMistypedMembersGiveNothingButAnObjectIsAlwaysRead) {
  // Neither an array nor a string is an object, so the result holds no configuration.
  EXPECT_FALSE(TicketFormConfiguration::fromJson(nlohmann::json::array()));
  EXPECT_FALSE(TicketFormConfiguration::fromJson("Success"));

  const auto empty = TicketFormConfiguration::fromJson(nlohmann::json::object());
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->forms.empty());
  EXPECT_FALSE(empty->instructions);

  // The instructions are a number and so count as absent. Rules given as an object rather than a
  // list do not stop the read.
  const auto mistyped = TicketFormConfiguration::fromJson(nlohmann::json::parse(R"({
    "instructions": 7,
    "forms": [{"id": "1"}, "not a form"],
    "conditionalFieldRules": {"value": "x"}
  })"));
  ASSERT_TRUE(mistyped);
  EXPECT_FALSE(mistyped->instructions);
  // The forms list holds one string element, and the result has no forms at all, not even the
  // valid form "1".
  EXPECT_TRUE(mistyped->forms.empty());
}

}  // namespace
}  // namespace tarvik::form
