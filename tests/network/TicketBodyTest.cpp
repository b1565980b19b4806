/*
 * Tests makeTicketBody, which writes a ticket request as JSON text with properties, attachments
 * and, when a token is given, a captcha member. A form property contributes only when it is
 * selected and holds an answer; a dropdown gives its selected option's const_, and a boolean gives
 * booleanValue. The host's context fills only the listed names that are not form fields. A
 * parameterised suite writes awkward attachment and context contents and checks that the text
 * equals the compact dump of what it parses to, with invalid UTF-8 read back as replacement
 * characters.
 */
#include <gtest/gtest.h>

#include "network/TicketBody.h"

namespace tarvik::network {
namespace {

using form::Property;
using form::PropertyType;

// Builds a Property with only the members these tests read. value defaults to none, so a selected
// field can still have no answer.
Property field(std::string name, PropertyType type, bool selected, std::optional<std::string> value = {}) {
  Property property;
  property.name = std::move(name);
  property.propertyType = type;
  property.isSelected = selected;
  property.value = std::move(value);
  return property;
}

// const_ is the text a selected option contributes to the body.
form::DropdownItem option(std::optional<std::string> value, bool selected) {
  form::DropdownItem item;
  item.const_ = std::move(value);
  item.isSelected = selected;
  return item;
}

// Writes a body with no attachments and no captcha token, and returns only its properties member.
// names lists the fields the context may fill.
Json propertiesOf(const std::vector<Property>& fields, EnvironmentMode mode,
                  const std::vector<std::string>& names = {}, const Context& context = Context::object()) {
  return Json::parse(makeTicketBody(fields, names, context, {}, std::nullopt, mode)).at("properties");
}

TEST(TicketBody, SendsSelectedAnswersByKind) {
  Property dropdown = field("product", PropertyType::Dropdown, true);
  // Options b and c are both selected, and the expected "b" shows that the first selected option
  // is the one sent.
  dropdown.dropDownItems = {option("a", false), option("b", true), option("c", true)};
  Property flag = field("urgent", PropertyType::Boolean, true);
  flag.booleanValue = true;
  // hidden is unselected and empty has no value, so neither appears in the expected properties.
  // Only the four answered fields do.
  const std::vector<Property> fields{field("email", PropertyType::Email, true, "a@b.test"),
                                     field("hidden", PropertyType::Subject, false, "not sent"),
                                     field("empty", PropertyType::Others, true),
                                     field("description", PropertyType::TextDescription, true, "Broken"),
                                     dropdown,
                                     flag};
  EXPECT_EQ(propertiesOf(fields, EnvironmentMode::Production),
            Json::parse(R"({"email":"a@b.test","description":"Broken","product":"b","urgent":true})"));
  // Development mode appends a marker suffix to the description, while Production sends it
  // unchanged.
  EXPECT_EQ(propertiesOf(fields, EnvironmentMode::Development).at("description"),
            "Broken__tarvik_magic_text_ignore_ticket");
}

TEST(TicketBody, TheInitialContextFillsOnlyTheFormsOtherFields) {
  const std::vector<Property> fields{field("subject", PropertyType::Subject, false, "x")};
  // subject is a form field, so its context value is dropped even though the field itself is
  // unselected. unlisted is missing from names, so only plan gets through.
  const Context context{{"subject", "from host"}, {"plan", 5}, {"unlisted", "y"}};
  EXPECT_EQ(propertiesOf(fields, EnvironmentMode::Production, {"subject", "plan"}, context),
            Json::parse(R"({"plan":5})"));
}

TEST(TicketBody, WithoutTokenTagsOrFilesThoseMembersAreAbsentOrEmpty) {
  const Json body =
      Json::parse(makeTicketBody({}, {}, Context::object(), {}, std::nullopt, EnvironmentMode::Production));
  // With no token the captcha member is absent altogether, but attachments is still written as an
  // empty list.
  EXPECT_EQ(body, Json::parse(R"({"properties":{},"attachments":[]})"));
  // content_type joins the media type with the text after the filename's dot. For example, "a
  // \"b\".jpeg" gives image/jpeg and "clip" gives video/clip, so "name." gives image/ with an
  // empty subtype.
  const form::Attachment trailingDot("name.", form::MediaType::image, "AA==", 1, "1 B");
  EXPECT_EQ(Json::parse(makeTicketBody({}, {}, Context::object(), {trailingDot}, std::nullopt,
                                       EnvironmentMode::Production))
                .at("attachments")[0]
                .at("content_type"),
            "image/");
}

// The body is written straight to text: what it holds reads back whole, written as compact JSON is written
// everywhere else, whatever an attachment or the host's context holds.
struct WrittenCase {
  // content and contextText are what gets written; readContent and readContextText are what
  // parsing the written text gives back.
  const char* name;
  std::string content;
  std::string contextText;
  std::string readContent;
  std::string readContextText;
};

class TicketBodyText : public ::testing::TestWithParam<WrittenCase> {};

TEST_P(TicketBodyText, ReadsBackAsCompactJson) {
  const auto& param = GetParam();
  // The filename contains quotes, so escaping in the filename member is checked along with the
  // content.
  const form::Attachment first("a \"b\".jpeg", form::MediaType::image, param.content, 1, "1 B");
  const form::Attachment second("clip", form::MediaType::video, "QUJD", 3, "3 B");
  const std::string text = makeTicketBody({}, {"note"}, Context{{"note", param.contextText}}, {first, second},
                                          "token", EnvironmentMode::Production);
  const Json body = Json::parse(text);
  // Comparing the raw text with its own dump checks the compact spacing and the member order:
  // properties, then attachments, then captcha.
  EXPECT_EQ(text, body.dump()) << "compact, members in the order they are made";
  EXPECT_EQ(body, Json::parse(R"({"properties":{"note":)" + Json(param.readContextText).dump() +
                              R"(},"attachments":[{"filename":"a \"b\".jpeg","content_base64":)" +
                              Json(param.readContent).dump() + R"(,"content_type":"image/jpeg"},
                                  {"filename":"clip","content_base64":"QUJD","content_type":"video/clip"}],
                                 "captcha":"token"})"));
}

// Empty strings still produce their members. Quotes, backslashes and control bytes read back
// unchanged. In NoUtf8, a lone 0xFF and a truncated two-byte lead each read back as U+FFFD, so the
// body stays parseable.
INSTANTIATE_TEST_SUITE_P(
    Contents, TicketBodyText,
    ::testing::Values(WrittenCase{"Base64", "iVBORw0K+/==", "plain", "iVBORw0K+/==", "plain"},
                      WrittenCase{"Empty", "", "", "", ""},
                      WrittenCase{"QuotesAndControls", "a\"b\\c\n\x01", "tab\there", "a\"b\\c\n\x01",
                                  "tab\there"},
                      WrittenCase{"NoUtf8", "ok\xFFok", "bad\xC3", "ok\uFFFDok", "bad\uFFFD"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarvik::network
