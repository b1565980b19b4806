/*
 * Checks which sections `getFormTableViewDataSource` lists, read through `layout` as names per
 * section, with a slash joining a dropdown to the fields it reveals. `LayoutCase` runs `arrange`
 * on the `Scenario` before the model is built for a given step, then `act` on the model. Further
 * suites cover the extra e-mail row after the pre-contact white list, the attachment row,
 * white-list filtering per step, fields hidden by the host, and how the question is stored in the
 * description field. Two tests check that a persona switch redecides the form and that repeated
 * builds settle.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "viewmodel/FormRecords.h"

namespace tarvik::viewmodel::test {
namespace {

// Two fields named with the form's id, so a layout shows which form's fields were listed.
Form plainForm(const std::string& id) {
  return ticketForm(id, {field("subject-" + id, PropertyType::Subject),
                         field("description-" + id, PropertyType::TextDescription)});
}

struct LayoutCase {
  std::string name;
  // The `MenuBarType` the model is built for; the Ask and Complete steps list different sections.
  MenuBarType step;
  // Changes the scenario before `setup.model` runs, so personas and settings are in place when the
  // model is made.
  std::function<void(Scenario&)> arrange;
  // Runs on the built model before the sections are listed, for choices a user would make.
  std::function<void(AskViewModel&)> act;
  std::vector<std::string> expected;
};

class LayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(LayoutTest, ListsTheSectionsTheRulesAdmit) {
  Scenario setup;
  GetParam().arrange(setup);
  auto model = setup.model(GetParam().step);
  GetParam().act(model);
  EXPECT_EQ(layout(model.getFormTableViewDataSource()), GetParam().expected);
}

// Generic, so the same lambda serves as both `arrange` and `act`.
const auto nothing = [](auto&) {};
const auto chooseFirstForm = [](AskViewModel& model) {
  // A failed `ASSERT` here returns from this lambda only; the test still records the failure.
  ASSERT_FALSE(model.forms.empty());
  model.didSelectForm(model.forms.front());
};
const auto twoPersonasNoneSelected = [](Scenario& scenario) {
  // The default persona is deselected and a second one is added, so none is chosen.
  scenario.personas.front()->isSelected = false;
  scenario.personas.push_back(persona("other"));
};
const auto twoPlainForms = [](Scenario& setup) {
  setup.personas.front()->forms = {plainForm("1"), plainForm("2")};
};
// The full layout of the default scenario's only form: Header, its six fields and the Attachment
// row.
const std::vector<std::string> ticketRows{"Header",   "email",    "subject", "description",
                                          "category", "priority", "consent", "Attachment"};

INSTANTIATE_TEST_SUITE_P(
    AskViewModel, LayoutTest,
    ::testing::Values(
        LayoutCase{
            "NoPersona", MenuBarType::Complete, [](Scenario& s) { s.personas.clear(); }, nothing, {"Header"}},
        LayoutCase{"TwoPersonasNoneSelectedAsk",
                   MenuBarType::Ask,
                   twoPersonasNoneSelected,
                   nothing,
                   {"Header", "UserType"}},
        LayoutCase{"TwoPersonasNoneSelectedComplete",
                   MenuBarType::Complete,
                   twoPersonasNoneSelected,
                   nothing,
                   {"Header"}},
        // The question form shows the first form's description field and chooses no form.
        LayoutCase{"QuestionForm", MenuBarType::Ask, twoPlainForms, nothing, {"Header", "description-1"}},
        LayoutCase{"QuestionFormWithoutForms",
                   MenuBarType::Ask,
                   [](Scenario& s) { s.personas.front()->forms.clear(); },
                   nothing,
                   {"Header"}},
        LayoutCase{"FormPickerUntilAFormIsChosen",
                   MenuBarType::Complete,
                   twoPlainForms,
                   nothing,
                   {"Header", "Category"}},
        LayoutCase{"ChosenForm",
                   MenuBarType::Complete,
                   twoPlainForms,
                   chooseFirstForm,
                   {"Header", "Category", "subject-1", "description-1", "Attachment"}},
        LayoutCase{"OnlyFormIsChosenByItself", MenuBarType::Complete, nothing, nothing, ticketRows},
        LayoutCase{"CustomForm",
                   MenuBarType::Complete,
                   [](Scenario& s) {
                     // Three forms, so the custom id picks the middle one.
                     s.personas.front()->forms = {plainForm("1"), plainForm("2"), plainForm("3")};
                     // Id "2" chooses that form outright, and the Category picker is left out.
                     s.settings->customTicketFormId = "2";
                   },
                   nothing,
                   {"Header", "subject-2", "description-2", "Attachment"}},
        LayoutCase{"UnknownCustomForm",
                   MenuBarType::Complete,
                   [](Scenario& s) {
                     // Two plain forms to choose from.
                     twoPlainForms(s);
                     // Id "9" matches no form, so the picker comes back.
                     s.settings->customTicketFormId = "9";
                   },
                   nothing,
                   {"Header", "Category"}},
        LayoutCase{"DefaultForm",
                   MenuBarType::Complete,
                   [](Scenario& s) {
                     // Three plain forms.
                     s.personas.front()->forms = {plainForm("1"), plainForm("2"), plainForm("3")};
                     // Forms at index 1 and 2 are both defaults.
                     s.personas.front()->forms[1].isDefault = true;
                     // With two defaults, the expected layout shows the one at index 1.
                     s.personas.front()->forms[2].isDefault = true;
                     // Without user choice, a default form is taken and the picker is left out.
                     s.settings->userSelectsForm = false;
                   },
                   nothing,
                   {"Header", "subject-2", "description-2", "Attachment"}},
        LayoutCase{"NoDefaultForm",
                   MenuBarType::Complete,
                   [](Scenario& s) {
                     twoPlainForms(s);
                     // Without user choice and with no default form, the picker still shows.
                     s.settings->userSelectsForm = false;
                   },
                   nothing,
                   {"Header", "Category"}},
        LayoutCase{"PreContactForm",
                   MenuBarType::Complete,
                   nothing,
                   [](AskViewModel& model) { model.isContinueEnabled = true; },
                   {"Header", "email", "subject", "description", "category", "priority", "consent"}},
        LayoutCase{"NoAttachments",
                   MenuBarType::Complete,
                   [](Scenario& s) { s.settings->allowAttachments = false; },
                   nothing,
                   {"Header", "email", "subject", "description", "category", "priority", "consent"}},
        // Revealed fields follow their dropdown, depth first, listed or not.
        LayoutCase{"RevealedFields",
                   MenuBarType::Complete,
                   [](Scenario& s) {
                     // Only category and priority are listed. The email, subject, description and
                     // consent rows drop out, but the fields that category and priority reveal
                     // stay.
                     s.settings->preContactForm->fieldIdWhitelist = {"category", "priority"};
                   },
                   [](AskViewModel& model) {
                     // "refund" reveals reason and order, "damaged" on reason reveals part and
                     // photo, and "high" reveals impact. Depth first, part and photo come before
                     // order.
                     chooseFirstForm(model);
                     model.didSelectDropDownItem(option("refund"), "category");
                     model.didSelectDropDownItem(option("damaged"), "reason");
                     model.didSelectDropDownItem(option("high"), "priority");
                   },
                   {"Header", "category/reason/part/photo/order", "priority/impact", "Attachment"}},
        LayoutCase{"PreQuestionForm",
                   MenuBarType::Ask,
                   [](Scenario& s) {
                     // Shows the pre-question form in the Ask step instead of the question form.
                     s.settings->preQuestionForm->show = true;
                     // "unknown" matches no field. The rows follow form order, so subject comes
                     // before consent, whatever the list's order.
                     s.settings->preQuestionForm->fieldIdWhitelist = {"consent", "subject", "unknown"};
                   },
                   nothing,
                   {"Header", "subject", "consent"}}),
    [](const auto& info) { return info.param.name; });

// The e-mail field comes back after the pre-contact white list only when the host knows the address.
struct EmailCase {
  std::string name;
  // Ids for the pre-contact white list; every case lists only subject, so e-mail can only appear
  // as the extra row.
  std::vector<std::string> whiteList;
  // What the host supplies; only a text e-mail brings the row back.
  Context initialContext;
  // Fields the host hides.
  std::vector<std::string> hidden;
  // Whether the e-mail row is expected after subject.
  bool shown;
};

class ExtraEmailTest : public ::testing::TestWithParam<EmailCase> {};

TEST_P(ExtraEmailTest, FollowsTheWhiteListedFields) {
  Scenario setup;
  setup.settings->preContactForm->fieldIdWhitelist = GetParam().whiteList;
  setup.settings->initialContext = GetParam().initialContext;
  setup.settings->hidePropertyList = GetParam().hidden;
  auto model = setup.model();
  // The extra e-mail row comes after the listed fields and before Attachment.
  const auto expected = GetParam().shown
                            ? std::vector<std::string>{"Header", "subject", "email", "Attachment"}
                            : std::vector<std::string>{"Header", "subject", "Attachment"};
  EXPECT_EQ(layout(model.getFormTableViewDataSource()), expected);
}

INSTANTIATE_TEST_SUITE_P(
    AskViewModel, ExtraEmailTest,
    ::testing::Values(EmailCase{"EmailText", {"subject"}, {{"email", "a@b.co"}}, {}, true},
                      EmailCase{"EmailNumber", {"subject"}, {{"email", 7}}, {}, false},
                      EmailCase{"NoEmail", {"subject"}, Context::object(), {}, false},
                      EmailCase{"HiddenEmail", {"subject"}, {{"email", "a@b.co"}}, {"email"}, false}),
    [](const auto& info) { return info.param.name; });

TEST(AskViewModelSections, TheAttachmentFieldCarriesTheAttachments) {
  Scenario setup;
  auto model = setup.model();
  // Two attachments of different media types, added in this order.
  model.add(form::Attachment::withSizeText("a.png", form::MediaType::image, "", 10));
  model.add(form::Attachment::withSizeText("b.mov", form::MediaType::video, "", 20));
  const auto sections = model.getFormTableViewDataSource();
  ASSERT_FALSE(sections.empty());
  ASSERT_FALSE(sections.back().properties.empty());
  // The Attachment field is the first row of the last section.
  const auto& attachment = sections.back().properties.front();
  EXPECT_EQ(attachment.name, "Attachment");
  EXPECT_EQ(attachment.propertyType, PropertyType::Attachment);
  EXPECT_EQ(attachment.formId, "100");
  // Expected answered once it carries attachments.
  EXPECT_TRUE(attachment.isSelected);
  ASSERT_EQ(attachment.attachments.size(), 2U);
  // The attachments keep the order in which they were added.
  EXPECT_EQ(attachment.attachments[1].fileName, "b.mov");
}

struct WhiteListCase {
  // The step decides the list: the Ask cases follow the pre-question list, while the Complete and
  // Review cases follow the pre-contact list.
  MenuBarType step;
  std::vector<std::string> preQuestion;
  std::vector<std::string> preContact;
  std::vector<std::string> expected;
};

class WhiteListTest : public ::testing::TestWithParam<WhiteListCase> {};

TEST_P(WhiteListTest, KeepsTheListedFieldsInFormOrder) {
  Scenario setup;
  setup.settings->preQuestionForm->fieldIdWhitelist = GetParam().preQuestion;
  setup.settings->preContactForm->fieldIdWhitelist = GetParam().preContact;
  auto fields = supportForm().requiredProperties;
  fields.push_back(Property{});  // no name: listed as ""
  std::vector<std::string> names;
  for (const auto& kept : setup.model(GetParam().step).getOnlyWhiteListedProperties(fields)) {
    names.push_back(kept.name.value_or("<none>"));
  }
  EXPECT_EQ(names, GetParam().expected);
}

const std::vector<std::string> allNames{"email",    "subject", "description", "category",
                                        "priority", "consent", "<none>"};

// Worked cases: an empty list keeps every field. Duplicates and unknown ids are dropped, and form
// order wins (email before consent). Review follows the pre-contact list, where "" matches the
// unnamed field. "Subject" matches nothing, so the match is case-sensitive.
INSTANTIATE_TEST_SUITE_P(
    AskViewModel, WhiteListTest,
    ::testing::Values(WhiteListCase{MenuBarType::Ask, {}, {"email"}, allNames},
                      WhiteListCase{
                          MenuBarType::Ask, {"consent", "email", "email", "x"}, {}, {"email", "consent"}},
                      WhiteListCase{MenuBarType::Complete, {"email"}, {}, allNames},
                      WhiteListCase{MenuBarType::Review, {"email"}, {"subject", ""}, {"subject", "<none>"}},
                      WhiteListCase{MenuBarType::Complete, {}, {"Subject"}, {}}));

// A field is hidden only when the host both lists it and answers it.
struct HiddenCase {
  // Fields the host asks to hide.
  std::vector<std::string> hidden;
  // The host's answers; a listed field is hidden only when it appears here.
  Context initialContext;
  bool shown;
};

class HiddenFieldTest : public ::testing::TestWithParam<HiddenCase> {};

TEST_P(HiddenFieldTest, HidesOnlyFieldsTheHostAnswers) {
  Scenario setup;
  setup.settings->hidePropertyList = GetParam().hidden;
  setup.settings->initialContext = GetParam().initialContext;
  // No Attachment row, so the rows are only fields.
  setup.settings->allowAttachments = false;
  auto model = setup.modelWithForm();
  // "refund" reveals reason and order, so order's hiding can be seen in the category row.
  model.didSelectDropDownItem(option("refund"), "category");
  const auto rows = layout(model.getFormTableViewDataSource());
  const auto category =
      std::find_if(rows.begin(), rows.end(), [](const auto& row) { return row.starts_with("category"); });
  ASSERT_NE(category, rows.end());
  EXPECT_EQ(*category, GetParam().shown ? "category/reason/order" : "category/reason");
  EXPECT_EQ(std::count(rows.begin(), rows.end(), "subject"), GetParam().shown ? 1 : 0);
}

// Worked cases: listed fields answered with text or a number are hidden, and so are listed fields
// given null. Listed fields with no context, or answered fields not listed, are shown.
INSTANTIATE_TEST_SUITE_P(
    AskViewModel, HiddenFieldTest,
    ::testing::Values(HiddenCase{{"subject", "order"}, {{"subject", "Hi"}, {"order", 12}}, false},
                      HiddenCase{{"subject", "order"}, {{"subject", nullptr}, {"order", nullptr}}, false},
                      HiddenCase{{"subject", "order"}, Context::object(), true},
                      HiddenCase{{}, {{"subject", "Hi"}, {"order", "A-1"}}, true}));

// The question goes into the description field, answered only when it is long enough to send.
class QuestionTextTest : public ::testing::TestWithParam<std::pair<std::optional<std::string>, bool>> {};

TEST_P(QuestionTextTest, StoresTheQuestionInTheDescriptionField) {
  Scenario setup;
  auto model = setup.model();
  // Set before the build that copies the question into the description field.
  model.textDescription = GetParam().first;
  (void)model.getFormTableViewDataSource();
  const auto& description = storedField(model, "description");
  // The text is stored as given, untrimmed, even when it is not an answer.
  EXPECT_EQ(description.value, GetParam().first);
  EXPECT_EQ(description.isSelected, GetParam().second);
}

// Absent, blank, or nine characters after trimming leave the field unanswered; exactly ten answer
// it.
INSTANTIATE_TEST_SUITE_P(AskViewModel, QuestionTextTest,
                         ::testing::Values(std::pair{std::optional<std::string>(), false},
                                           std::pair{std::optional<std::string>("   "), false},
                                           std::pair{std::optional<std::string>(" 123456789 "), false},
                                           std::pair{std::optional<std::string>("1234567890"), true}));

// A persona switch decides the form choice afresh: the form picker comes back where no form is chosen by
// itself.
TEST(AskViewModelSections, AFormChosenByItselfForOnePersonaLeavesTheNextOneItsPicker) {
  // The first persona holds forms 1 and 2.
  Scenario setup({plainForm("1"), plainForm("2")});
  // The second persona holds only forms 3 and 4, so the custom id "2" matches none of its forms.
  setup.personas.push_back(persona("second", {plainForm("3"), plainForm("4")}));
  setup.settings->customTicketFormId = "2";
  auto model = setup.model(MenuBarType::Ask);
  // Changed after the model is made yet seen by the first build, so the pre-question form lists
  // the chosen form's fields.
  setup.settings->preQuestionForm->show = true;
  EXPECT_EQ(layout(model.getFormTableViewDataSource()),
            (std::vector<std::string>{"Header", "UserType", "subject-2", "description-2"}));
  EXPECT_TRUE(model.isShowingDefaultForm());

  // Switching persona drops the chosen form and shows the picker.
  model.didSelectUserType(*setup.personas[1]);
  EXPECT_EQ(layout(model.getFormTableViewDataSource()),
            (std::vector<std::string>{"Header", "UserType", "Category"}));
  EXPECT_FALSE(model.isShowingDefaultForm());
}

// Without other changes the list settles: the same sections from the second build on.
TEST(AskViewModelSections, RepeatedBuildsAgree) {
  Scenario setup;
  auto model = setup.model();
  model.textDescription = "A question that is long enough";
  (void)model.getFormTableViewDataSource();
  const auto second = model.getFormTableViewDataSource();
  const auto third = model.getFormTableViewDataSource();
  ASSERT_EQ(layout(second), layout(third));
  // Index 3 is the description section, after Header, email and subject.
  ASSERT_GE(second.size(), 4U);
  ASSERT_FALSE(second[3].properties.empty());
  ASSERT_FALSE(third[3].properties.empty());
  EXPECT_EQ(second[3].properties.front().value, third[3].properties.front().value);
  // 29 characters, long enough to count as an answer.
  EXPECT_TRUE(second[3].properties.front().isSelected);
}

}  // namespace
}  // namespace tarvik::viewmodel::test
