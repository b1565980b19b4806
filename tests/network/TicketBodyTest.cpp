#include <gtest/gtest.h>

#include "network/TicketBody.h"

namespace tarvik::network {
namespace {

using form::Property;
using form::PropertyType;

Property field(std::string name, PropertyType type, bool selected, std::optional<std::string> value = {}) {
  Property property;
  property.name = std::move(name);
  property.propertyType = type;
  property.isSelected = selected;
  property.value = std::move(value);
  return property;
}

form::DropdownItem option(std::optional<std::string> value, bool selected) {
  form::DropdownItem item;
  item.const_ = std::move(value);
  item.isSelected = selected;
  return item;
}

Json propertiesOf(const std::vector<Property>& fields, EnvironmentMode mode,
                  const std::vector<std::string>& names = {}, const Context& context = Context::object()) {
  return makeTicketBody(fields, names, context, {}, std::nullopt, mode).at("properties");
}

TEST(TicketBody, SendsSelectedAnswersByKind) {
  Property dropdown = field("product", PropertyType::Dropdown, true);
  dropdown.dropDownItems = {option("a", false), option("b", true), option("c", true)};
  Property flag = field("urgent", PropertyType::Boolean, true);
  flag.booleanValue = true;
  const std::vector<Property> fields{field("email", PropertyType::Email, true, "a@b.test"),
                                     field("hidden", PropertyType::Subject, false, "not sent"),
                                     field("empty", PropertyType::Others, true),
                                     field("description", PropertyType::TextDescription, true, "Broken"),
                                     dropdown,
                                     flag};
  EXPECT_EQ(propertiesOf(fields, EnvironmentMode::Production),
            Json::parse(R"({"email":"a@b.test","description":"Broken","product":"b","urgent":true})"));
  EXPECT_EQ(propertiesOf(fields, EnvironmentMode::Development).at("description"),
            "Broken__tarvik_magic_text_ignore_ticket");
}

TEST(TicketBody, TheInitialContextFillsOnlyTheFormsOtherFields) {
  const std::vector<Property> fields{field("subject", PropertyType::Subject, false, "x")};
  const Context context{{"subject", "from host"}, {"plan", 5}, {"unlisted", "y"}};
  EXPECT_EQ(propertiesOf(fields, EnvironmentMode::Production, {"subject", "plan"}, context),
            Json::parse(R"({"plan":5})"));
}

TEST(TicketBody, WithoutTokenTagsOrFilesThoseMembersAreAbsentOrEmpty) {
  const Json body = makeTicketBody({}, {}, Context::object(), {}, std::nullopt, EnvironmentMode::Production);
  EXPECT_EQ(body, Json::parse(R"({"properties":{},"attachments":[]})"));
  const form::Attachment trailingDot("name.", form::MediaType::image, "AA==", 1, "1 B");
  EXPECT_EQ(
      makeTicketBody({}, {}, Context::object(), {trailingDot}, std::nullopt, EnvironmentMode::Production)
          .at("attachments")[0]
          .at("content_type"),
      "image/");
}

}  // namespace
}  // namespace tarvik::network
