/*
 * Checks the SDK's configuration records: persona validity and defaults, TarvikParams defaults
 * with its environment switch and support email setter, and FormSettings defaults, pre-forms and
 * support option list. Several fields are shared_ptr members, and the tests show which are fresh
 * for each record and which point to an object the caller still holds.
 */
#include <gtest/gtest.h>

#include "tarvik/FormSettings.h"
#include "tarvik/Persona.h"
#include "tarvik/TarvikParams.h"

namespace tarvik {
namespace {

// One persona built from these three values, and whether isValid should accept it.
struct PersonaCase {
  std::int64_t orgId;
  std::string apiKey;
  std::string connectorId;
  bool valid;
};

class PersonaValidityTest : public ::testing::TestWithParam<PersonaCase> {};

TEST_P(PersonaValidityTest, OnlyMinusOneAndEmptyTextsAreUnset) {
  const auto& c = GetParam();
  EXPECT_EQ(Persona(c.orgId, c.apiKey, c.connectorId).isValid(), c.valid);
}

INSTANTIATE_TEST_SUITE_P(Cases, PersonaValidityTest,
                         ::testing::Values(PersonaCase{-1, "k", "c", false}, PersonaCase{0, "k", "c", true},
                                           PersonaCase{-2, "k", "c", true}, PersonaCase{5, "", "c", false},
                                           PersonaCase{5, "k", "", false}, PersonaCase{5, " ", "c", true}));

TEST(PersonaTest, DefaultsAreUnsetAndEmpty) {
  const Persona persona;
  EXPECT_EQ(persona.orgId, -1);
  EXPECT_TRUE(persona.apiKey.empty());
  EXPECT_TRUE(persona.connectorId.empty());
  // buttonText and instructions start as empty optionals, and a new persona is not selected.
  EXPECT_FALSE(persona.buttonText);
  EXPECT_TRUE(persona.forms.empty());
  EXPECT_FALSE(persona.instructions);
  EXPECT_FALSE(persona.isSelected);
  EXPECT_FALSE(persona.isValid());
}

TEST(TarvikParamsTest, DefaultsAndEnvironment) {
  TarvikParams params;
  EXPECT_TRUE(params.personaOptions.empty());
  EXPECT_NE(params.formSettings, nullptr);
  // A new params object is in production mode; setEnvironment(true) switches it to development and
  // false switches it back.
  EXPECT_EQ(params.envMode(), EnvironmentMode::Production);
  EXPECT_TRUE(params.supportEmail().empty());
  params.setEnvironment(true);
  EXPECT_EQ(params.envMode(), EnvironmentMode::Development);
  params.setEnvironment(false);
  EXPECT_EQ(params.envMode(), EnvironmentMode::Production);
}

TEST(TarvikParamsTest, EachParamsHasItsOwnSettingsUnlessGivenOne) {
  const std::vector<std::shared_ptr<Persona>> none;
  // Two params built without settings each get their own FormSettings object.
  EXPECT_NE(TarvikParams(none).formSettings, TarvikParams(none).formSettings);
  auto settings = std::make_shared<FormSettings>();
  TarvikParams params(none, settings);
  // A given settings object is held by pointer, so changing it afterwards shows through params.
  settings->requireCaptcha = false;
  EXPECT_FALSE(params.formSettings->requireCaptcha);
}

TEST(TarvikParamsTest, SupportEmailRefusesInvalidAddressesAndKeepsTheOldOne) {
  TarvikParams params;
  params.setSupportEmail("First.Last+tag@mail.example.com");
  EXPECT_EQ(params.supportEmail(), "First.Last+tag@mail.example.com");

  for (const std::string bad : {"", "no-at-sign", " a@b.co"}) {
    ::testing::internal::CaptureStdout();
    EXPECT_THROW(params.setSupportEmail(bad), TarvikSDKError) << bad;
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "Invalid email Id\n");
    EXPECT_EQ(params.supportEmail(), "First.Last+tag@mail.example.com");
  }

  PlatformError error;
  ::testing::internal::CaptureStdout();
  // The error-pointer form returns false and fills the error with code 0 and the PlatformError
  // domain; with a valid address it accepts a nullptr error.
  EXPECT_FALSE(params.setSupportEmailWithEmailId("bad", &error));
  ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(error.code, 0);
  EXPECT_EQ(error.domain, PlatformError::kDomain);
  EXPECT_TRUE(params.setSupportEmailWithEmailId("ok@example.org", nullptr));
}

TEST(FormSettingsTest, Defaults) {
  const FormSettings settings;
  EXPECT_TRUE(settings.userSelectsForm);
  EXPECT_TRUE(settings.allowAttachments);
  EXPECT_TRUE(settings.requireCaptcha);
  // initialContext starts as an empty JSON object rather than null.
  EXPECT_TRUE(settings.initialContext.is_object());
  EXPECT_TRUE(settings.initialContext.empty());
  EXPECT_FALSE(settings.customTicketFormId);
  EXPECT_TRUE(settings.hidePropertyList.empty());
  EXPECT_TRUE(settings.supportEmail.empty());
  // Default settings offer exactly one support option, an EmailOption.
  ASSERT_EQ(settings.supportOptions.size(), 1u);
  EXPECT_EQ(settings.supportOptions[0]->type, ContactType::email);
  EXPECT_NE(std::dynamic_pointer_cast<EmailOption>(settings.supportOptions[0]), nullptr);
  // Both pre-forms are hidden and have empty field whitelists by default.
  EXPECT_FALSE(settings.showPreQuestionForm());
  EXPECT_FALSE(settings.showPreContactForm());
  EXPECT_TRUE(settings.preQuestionFieldIdWhitelist().empty());
  EXPECT_TRUE(settings.preContactFieldIdWhitelist().empty());
}

TEST(FormSettingsTest, PreFormsAreSharedAndReadThroughTheRecord) {
  FormSettings a, b;
  // Each settings object creates its own pre-contact form and its own support option objects.
  EXPECT_NE(a.preContactForm, b.preContactForm);
  ASSERT_FALSE(a.supportOptions.empty());
  ASSERT_FALSE(b.supportOptions.empty());
  EXPECT_NE(a.supportOptions[0], b.supportOptions[0]);

  a.preContactForm->show = true;
  // showPreContactForm reads the show flag through the pointer, so a change to the pointed-to form
  // is seen at once.
  EXPECT_TRUE(a.showPreContactForm());
  a.preQuestionForm = std::make_shared<PreQuestionForm>(true, std::vector<std::string>{"subject", "email"});
  // After the pre-question form is replaced, the accessor reads the new form's whitelist, and its
  // instruction text stays empty when none is given.
  EXPECT_EQ(a.preQuestionFieldIdWhitelist(), (std::vector<std::string>{"subject", "email"}));
  EXPECT_FALSE(a.preQuestionForm->instructionText);
}

TEST(FormSettingsTest, AddSupportOptionsReplacesTheWholeList) {
  FormSettings settings;
  auto chat = std::make_shared<ChatOption>();
  auto phone = std::make_shared<PhoneCallOption>("555");
  // addSupportOptions replaces the list rather than appending, keeping the given order and
  // pointers, and an empty list leaves no options.
  settings.addSupportOptions({chat, phone});
  ASSERT_EQ(settings.supportOptions.size(), 2u);
  EXPECT_EQ(settings.supportOptions[0], chat);
  EXPECT_EQ(settings.supportOptions[1], phone);
  settings.addSupportOptions({});
  EXPECT_TRUE(settings.supportOptions.empty());
}

}  // namespace
}  // namespace tarvik
