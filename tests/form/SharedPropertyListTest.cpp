/*
 * Checks SharedPropertyList, a list whose entries can point at records held by another list.
 * picking builds a list from indexes into a pool, and copies of a list read the same records. edit
 * gives only the list it is called through its own record to write. The last test shows the same
 * sharing in a real form: the options of a required dropdown reveal one shared field record until
 * a copied option is answered.
 */
#include <gtest/gtest.h>

#include <array>

#include "form/FormFixtures.h"
#include "tarvik/form/Form.h"

namespace tarvik::form {
namespace {

using testing::namesOf;

// A field with only a name and no form id, enough to check identity by name and by address.
Property named(const std::string& name) {
  return Property::fromPropertyJson(nlohmann::json::object(), name, std::nullopt);
}

// A rule of form "1": choosing `value` reveals "serial".
ConditionalFieldRule revealing(const std::string& value) {
  // The form id "1" matches the form built in the last test, so these rules apply to it.
  ConditionalFieldRule rule;
  rule.value = value;
  rule.select = {"serial"};
  rule.formId = "1";
  return rule;
}

TEST(SharedPropertyList, PickedListsAndCopiesReadTheSameRecords) {
  const SharedPropertyList pool(std::vector<Property>{named("a"), named("b"), named("c")});
  // Indexes {2, 1} pick "c" then "b": the picked list follows the index order, not the pool's
  // order.
  const std::array<std::size_t, 2> cb{2, 1};
  const auto picked = SharedPropertyList::picking(pool, cb);
  ASSERT_EQ(pool.size(), 3u);
  ASSERT_EQ(namesOf(picked), (std::vector<std::string>{"c", "b"}));
  // Equal addresses show the picked entry is the pool's record itself, not a copy of it.
  EXPECT_EQ(&picked[0], &pool[2]);
  const auto copy = picked;
  ASSERT_EQ(copy.size(), 2u);
  EXPECT_EQ(&copy[1], &pool[1]);
  // A list made with no arguments is empty, and its begin equals its end.
  EXPECT_TRUE(SharedPropertyList().empty());
  EXPECT_EQ(SharedPropertyList().begin(), SharedPropertyList().end());
}

TEST(SharedPropertyList, AChangeStaysWithTheListItWasMadeThrough) {
  const SharedPropertyList pool(std::vector<Property>{named("a"), named("b")});
  const std::array<std::size_t, 2> ab{0, 1};
  auto typedInto = SharedPropertyList::picking(pool, ab);
  const auto other = typedInto;
  ASSERT_EQ(pool.size(), 2u);
  ASSERT_EQ(typedInto.size(), 2u);
  ASSERT_EQ(other.size(), 2u);

  // edit gives typedInto its own record for entry 1, so the copy `other` and the pool still have
  // no value there.
  typedInto.edit(1).value = "typed";
  EXPECT_EQ(typedInto[1].value, "typed");
  EXPECT_FALSE(other[1].value);
  EXPECT_FALSE(pool[1].value);
  EXPECT_TRUE(typedInto.sharesField(other, 0));  // the untouched field is still one record
  EXPECT_FALSE(typedInto.sharesField(other, 1));

  // Once the list has its own record, further changes go to that record only.
  auto& again = typedInto.edit(1);
  again.value = "retyped";
  // The second edit returns the record the list already owns; it makes no further copy.
  EXPECT_EQ(&again, &typedInto[1]);
  EXPECT_FALSE(other[1].value);
}

TEST(SharedPropertyList, ACopiedOptionSharesItsFieldsUntilOneOfThemIsAnswered) {
  const auto form = Form::fromFormJson(nlohmann::json::parse(R"({
      "id": "1", "ui:order": ["kind", "serial"], "required": ["kind"],
      "properties": {"kind": {"oneOf": [{"const": "x", "title": "X"}, {"const": "y", "title": "Y"}]},
                     "serial": {"title": "Serial"}}})"),
                                       {revealing("x"), revealing("y")});
  ASSERT_FALSE(form.requiredProperties.empty());
  const auto& options = form.requiredProperties[0].dropDownItems;
  ASSERT_EQ(options.size(), 2u);
  ASSERT_FALSE(options[0].targetProperties.empty());
  ASSERT_FALSE(options[1].targetProperties.empty());
  // Both options reveal "serial", and they hold it as one record.
  EXPECT_TRUE(options[0].targetProperties.sharesField(options[1].targetProperties, 0));

  // Copying the option copies its list of revealed fields. Editing through the copy detaches only
  // that entry, so the form's options stay unanswered.
  auto answered = options[0];
  ASSERT_FALSE(answered.targetProperties.empty());
  answered.targetProperties.edit(0).value = "SN-1";
  EXPECT_EQ(answered.targetProperties[0].value, "SN-1");
  EXPECT_FALSE(options[0].targetProperties[0].value);
  EXPECT_FALSE(options[1].targetProperties[0].value);
}

}  // namespace
}  // namespace tarvik::form
