/*
 * Checks the raw values and texts of the SDK's enums for menu bar steps, environment modes, arrow
 * icons and contact kinds, plus the contact option records that take their defaults from their
 * kind. Raw lookups return an empty optional for any value outside the known range, and texts are
 * compared exactly.
 */
#include <gtest/gtest.h>

#include "tarvik/Enums.h"
#include "tarvik/SupportOption.h"

namespace tarvik {
namespace {

TEST(MenuBarTypeTest, RawValuesAndTexts) {
  // Raw values run from 0 to 2 in the order Ask, Review, Complete, so 3 and -1 give no value.
  EXPECT_EQ(menuBarTypeFromRaw(0), MenuBarType::Ask);
  EXPECT_EQ(menuBarTypeFromRaw(1), MenuBarType::Review);
  EXPECT_EQ(menuBarTypeFromRaw(2), MenuBarType::Complete);
  EXPECT_FALSE(menuBarTypeFromRaw(3));
  EXPECT_FALSE(menuBarTypeFromRaw(-1));
  EXPECT_EQ(rawValue(MenuBarType::Complete), 2);
  EXPECT_EQ(kMenuBarTypeCount, 3);

  EXPECT_EQ(text(MenuBarType::Ask), "ASK");
  EXPECT_EQ(headerText(MenuBarType::Ask), "How can we help?");
  EXPECT_EQ(subHeaderText(MenuBarType::Ask), "Please tell us a little about what you need help with.");
  EXPECT_EQ(text(MenuBarType::Review), "REVIEW");
  // Review has no header or subheader, so both texts are empty.
  EXPECT_EQ(headerText(MenuBarType::Review), "");
  EXPECT_EQ(subHeaderText(MenuBarType::Review), "");
  EXPECT_EQ(text(MenuBarType::Complete), "COMPLETE");
  EXPECT_EQ(headerText(MenuBarType::Complete), "Submit a ticket");
}

TEST(EnvironmentModeTest, RawValuesAreExactTexts) {
  EXPECT_EQ(rawValue(EnvironmentMode::Development), "dev");
  EXPECT_EQ(rawValue(EnvironmentMode::Production), "prod");
  EXPECT_EQ(environmentModeFromRaw("dev"), EnvironmentMode::Development);
  EXPECT_EQ(environmentModeFromRaw("prod"), EnvironmentMode::Production);
  // Matching is exact, so a different case, a trailing blank or empty text gives no mode.
  for (const char* other : {"Dev", "prod ", "", "PROD"}) EXPECT_FALSE(environmentModeFromRaw(other)) << other;
}

TEST(ArrowTypeTest, IconsComeFromTheResourceBundle) {
  // The none arrow has no icon and yields nullptr; the other four load named images from the
  // resource bundle.
  EXPECT_EQ(getImage(ArrowType::none), nullptr);
  for (auto [type, name] : {std::pair{ArrowType::right, "icn_right_arrow"}, {ArrowType::left, "icn_left_arrow"},
                            {ArrowType::down, "icn_down_arrow"}, {ArrowType::up, "icn_up_arrow"}}) {
    auto image = getImage(type);
    ASSERT_NE(image, nullptr) << name;
    EXPECT_EQ(image->name, name);
  }
}

// One contact kind with its raw value, button text, description, icon name and the event name
// reported when that kind is chosen.
struct ContactCase {
  ContactType type;
  std::int64_t raw;
  const char* buttonText;
  const char* description;
  const char* image;
  const char* eventName;
};

class ContactTypeTest : public ::testing::TestWithParam<ContactCase> {};

TEST_P(ContactTypeTest, TextsIconAndEventName) {
  const auto& c = GetParam();
  // Each case checks the raw value in both directions, so contactTypeFromRaw and rawValue stay
  // inverses.
  EXPECT_EQ(contactTypeFromRaw(c.raw), c.type);
  EXPECT_EQ(rawValue(c.type), c.raw);
  EXPECT_EQ(buttonText(c.type), c.buttonText);
  EXPECT_EQ(description(c.type), c.description);
  EXPECT_EQ(supportEventName(c.type), c.eventName);
  auto icon = image(c.type);
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->name, c.image);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ContactTypeTest,
    ::testing::Values(
        ContactCase{ContactType::email, 0, "Email Now", "We will be in touch as soon as possible.", "icn_email", "ticket"},
        ContactCase{ContactType::chat, 1, "Chat Now", "Chat directly with a support agent.", "icn_chat", "chat"},
        ContactCase{ContactType::community, 2, "Ask Community", "Discuss with community.", "icn_community", "link"},
        ContactCase{ContactType::phone, 3, "Call Now", "Speak with a support agent Mon - Fri,\n 24 Hours. ", "icn_phone",
                    "phone"},
        ContactCase{ContactType::custom, 4, "Support", "", "custom_contact", "custom"}));

TEST(ContactTypeTest, OutOfRangeRawValuesAreAbsent) {
  // Raw values run from 0 to 4, so 5 and -1 give no kind.
  EXPECT_FALSE(contactTypeFromRaw(5));
  EXPECT_FALSE(contactTypeFromRaw(-1));
}

TEST(ContactOptionTest, InitialisersTakeTheKindsDefaults) {
  // Default construction takes the kind's name, type, button text and bundle icon.
  const EmailOption email;
  EXPECT_EQ(email.name, "Email");
  EXPECT_EQ(email.type, ContactType::email);
  EXPECT_EQ(email.buttonText, "Email Now");
  ASSERT_NE(email.icon, nullptr);

  // Passing a name and description replaces only those two; the button text still comes from the
  // kind.
  const EmailOption named("Write to us", "Answers within a day");
  EXPECT_EQ(named.name, "Write to us");
  EXPECT_EQ(named.desc, "Answers within a day");
  EXPECT_EQ(named.buttonText, "Email Now");

  const PhoneCallOption phone("Hotline", "Day and night", "+1 555 0100");
  EXPECT_EQ(phone.name, "Hotline");
  EXPECT_EQ(phone.phoneNumber, "+1 555 0100");
  EXPECT_EQ(phone.buttonText, "Call Now");
  // Given only a number, a phone option keeps the default name Phone.
  EXPECT_EQ(PhoneCallOption("1").name, "Phone");

  // The single argument to the community option is the link, and the name stays Community.
  const CommunityOption community("https://community.example.com");
  EXPECT_EQ(community.name, "Community");
  EXPECT_EQ(community.communityLink, "https://community.example.com");
  EXPECT_EQ(community.buttonText, "Ask Community");

  const ChatOption chat("Live", "Now");
  EXPECT_EQ(chat.buttonText, "Chat Now");
  EXPECT_EQ(chat.type, ContactType::chat);
  EXPECT_EQ(ChatOption().name, "Chat");

  const CustomContactOption custom("Forum");
  // A custom option's description defaults to empty and its icon to custom_contact.
  EXPECT_EQ(custom.desc, "");
  EXPECT_EQ(custom.buttonText, "Support");
  EXPECT_EQ(custom.icon->name, "custom_contact");
}

TEST(ContactOptionTest, ChangingTheKindChangesNoOtherField) {
  EmailOption option;
  // type is a plain field, so changing it leaves the button text and name set for the email kind.
  option.type = ContactType::chat;
  EXPECT_EQ(option.buttonText, "Email Now");
  EXPECT_EQ(option.name, "Email");
}

}  // namespace
}  // namespace tarvik
