/*
 * Checks how a dropdown field's oneOf options become a flat item list linked into a tree through
 * their consts. Titles are split on "::", or on ">" when no title of the field uses "::". Each
 * item keeps its last non-empty level as its label, and its parent is the option naming the
 * leading levels. Shared levels with no option are made up with "#group-N" consts, and options
 * lacking a usable const get "#option-N". Table cases compare every item field against expected
 * entries; separate tests cover the nesting limit, label trimming and lookup by const.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tarvik/form/Property.h"

namespace tarvik::form {
namespace {

// Null stands for a missing key.
struct Option {
  const char* const_;
  const char* title;
};

// One expected item in list order; a null parent marks a top-level item.
struct Entry {
  const char* title;
  const char* const_;
  const char* parent = nullptr;
  std::vector<std::string> children = {};
  // Defaults to true; every expected item whose const was made up overrides it with false.
  bool optional = true;
};

struct TreeCase {
  const char* name;
  std::vector<Option> options;
  std::vector<Entry> entries;
};

// Lets gtest print a failing case by its name.
std::ostream& operator<<(std::ostream& out, const TreeCase& treeCase) {
  return out << treeCase.name;
}

std::optional<std::string> text(const char* value) {
  return value == nullptr ? std::nullopt : std::optional<std::string>(value);
}

// A field titled Topic with form id 7, whose options omit const or title wherever the case gives
// null.
Property dropdownField(const std::vector<Option>& options) {
  auto oneOf = nlohmann::json::array();
  for (const auto& option : options) {
    auto object = nlohmann::json::object();
    if (option.const_ != nullptr) object["const"] = option.const_;
    if (option.title != nullptr) object["title"] = option.title;
    oneOf.push_back(object);
  }
  return Property::fromPropertyJson({{"title", "Topic"}, {"oneOf", oneOf}}, "topic", "7");
}

class DropdownTreeTest : public ::testing::TestWithParam<TreeCase> {};

// The item count includes made-up parents, and containsSubDropDown must agree with a non-empty
// child list for every item.
TEST_P(DropdownTreeTest, EveryOptionIsOneNodeLinkedByUniqueConsts) {
  const auto field = dropdownField(GetParam().options);
  const auto& expected = GetParam().entries;
  ASSERT_EQ(field.dropDownItems.size(), expected.size());
  for (std::size_t at = 0; at < expected.size(); ++at) {
    SCOPED_TRACE("entry " + std::to_string(at));
    const auto& item = field.dropDownItems[at];
    EXPECT_EQ(item.title, text(expected[at].title));
    EXPECT_EQ(item.const_, text(expected[at].const_));
    EXPECT_EQ(item.parentDropDownConst, text(expected[at].parent));
    EXPECT_EQ(item.subDropDownConstArr, expected[at].children);
    EXPECT_EQ(item.containsSubDropDown, !expected[at].children.empty());
    EXPECT_EQ(item.isOptional, expected[at].optional);
    EXPECT_EQ(item.formId, "7");
  }
}

// "Billing::Refunds" hangs under the option titled "Billing", and "Devices :: " with its trailing
// delimiter names the path Devices. A shared level with no option, like Laptop, is inserted as
// "#group-1" just before its first child. A lone orphan stays on top, while two orphan siblings
// get a made-up parent. Matching uses whole levels, so "Car::Wheel" skips "Ca". When a path
// repeats, the first option is the parent and the later one stays unlinked. Made-up numbering
// skips configured consts, and a repeated const is replaced on the later option.
INSTANTIATE_TEST_SUITE_P(
    Titles, DropdownTreeTest,
    ::testing::Values(
        TreeCase{"TwoLevels",
                 {{"1", "Billing"}, {"2", "Billing::Refunds"}, {"3", "Billing::Invoices"}, {"4", "Account"}},
                 {{"Billing", "1", nullptr, {"2", "3"}},
                  {"Refunds", "2", "1"},
                  {"Invoices", "3", "1"},
                  {"Account", "4"}}},
        TreeCase{"AngleDelimiterWithCategoryEntry",
                 {{"1", "Billing > "}, {"2", "Billing > Refunds"}, {"3", "Account"}},
                 {{"Billing", "1", nullptr, {"2"}}, {"Refunds", "2", "1"}, {"Account", "3"}}},
        TreeCase{"ThreeLevelsWithCategoryEntries",
                 {{"1", "Devices :: "},
                  {"2", "Devices :: Phone"},
                  {"3", "Devices :: Laptop :: "},
                  {"4", "Devices :: Laptop :: Screen"},
                  {"5", "Devices :: Laptop :: Battery"},
                  {"6", "Other"}},
                 {{"Devices", "1", nullptr, {"2", "3"}},
                  {"Phone", "2", "1"},
                  {"Laptop", "3", "1", {"4", "5"}},
                  {"Screen", "4", "3"},
                  {"Battery", "5", "3"},
                  {"Other", "6"}}},
        TreeCase{"ThreeLevelsWithoutCategoryEntries",
                 {{"1", "Devices"},
                  {"2", "Devices::Laptop"},
                  {"3", "Devices::Laptop::Screen"},
                  {"4", "Devices::Laptop::Battery"}},
                 {{"Devices", "1", nullptr, {"2"}},
                  {"Laptop", "2", "1", {"3", "4"}},
                  {"Screen", "3", "2"},
                  {"Battery", "4", "2"}}},
        TreeCase{"MadeUpMiddleLevel",
                 {{"1", "Devices :: "},
                  {"2", "Devices :: Laptop :: Screen"},
                  {"3", "Devices :: Laptop :: Battery"}},
                 {{"Devices", "1", nullptr, {"#group-1"}},
                  {"Laptop", "#group-1", "1", {"2", "3"}, false},
                  {"Screen", "2", "#group-1"},
                  {"Battery", "3", "#group-1"}}},
        TreeCase{"TitleEndingInTheDelimiterNamesItsPath",
                 {{"1", "Devices::"}, {"2", "Devices::Phone"}},
                 {{"Devices", "1", nullptr, {"2"}}, {"Phone", "2", "1"}}},
        TreeCase{
            "LoneOrphanStaysOnTop", {{"1", "Tools::Saw"}, {"2", "Other"}}, {{"Saw", "1"}, {"Other", "2"}}},
        TreeCase{"OrphansWithASiblingGetAMadeUpParent",
                 {{"1", "Tools :: Saw"}, {"2", "Tools :: Drill"}, {"3", "Other"}},
                 {{"Tools", "#group-1", nullptr, {"1", "2"}, false},
                  {"Saw", "1", "#group-1"},
                  {"Drill", "2", "#group-1"},
                  {"Other", "3"}}},
        TreeCase{"LoneDeeperOptionHangsUnderItsNearestLevel",
                 {{"1", "Devices"}, {"2", "Devices::Laptop::Screen"}},
                 {{"Devices", "1", nullptr, {"2"}}, {"Screen", "2", "1"}}},
        TreeCase{"SamePathTwiceHasOneParent",
                 {{"1", "A"}, {"2", "A::"}, {"3", "A::B"}},
                 {{"A", "1", nullptr, {"3"}}, {"A", "2"}, {"B", "3", "1"}}},
        TreeCase{"WholeComponentsNotTextPrefixes",
                 {{"1", "Ca"}, {"2", "Car::Wheel"}, {"3", "Car"}, {"4", "Cargo::Box"}},
                 {{"Ca", "1"}, {"Wheel", "2", "3"}, {"Car", "3", nullptr, {"2"}}, {"Box", "4"}}},
        TreeCase{"NoTopLevelOptionMakesUpEverySharedLevel",
                 {{"1", "A::B::C"}, {"2", "A::B::D"}},
                 {{"A", "#group-1", nullptr, {"#group-2"}, false},
                  {"B", "#group-2", "#group-1", {"1", "2"}, false},
                  {"C", "1", "#group-2"},
                  {"D", "2", "#group-2"}}},
        TreeCase{"MadeUpParentStandsInFrontOfItsFirstChild",
                 {{"1", "X::Y::Z"}, {"2", "X::Y"}, {"3", "X::W"}},
                 {{"Z", "1", "2"},
                  {"X", "#group-1", nullptr, {"2", "3"}, false},
                  {"Y", "2", "#group-1", {"1"}},
                  {"W", "3", "#group-1"}}},
        TreeCase{
            "OptionsWithoutAConstGetOnesOfTheirOwn",
            {{nullptr, "A"}, {nullptr, "A::B"}},
            {{"A", "#option-1", nullptr, {"#option-2"}, false}, {"B", "#option-2", "#option-1", {}, false}}},
        TreeCase{"RepeatedConstIsReplacedOnTheLaterOption",
                 {{"x", "A"}, {"x", "A::B"}},
                 {{"A", "x", nullptr, {"#option-1"}}, {"B", "#option-1", "x", {}, false}}},
        TreeCase{"MadeUpConstsAvoidConfiguredOnes",
                 {{"#group-1", "X::a"}, {"2", "X::b"}},
                 {{"X", "#group-2", nullptr, {"#group-1", "2"}, false},
                  {"a", "#group-1", "#group-2"},
                  {"b", "2", "#group-2"}}},
        TreeCase{"OptionWithoutATitleKeepsItsPlaceUnlinked",
                 {{"1", "A"}, {"2", nullptr}, {"3", "A::B"}},
                 {{"A", "1", nullptr, {"3"}}, {nullptr, "2"}, {"B", "3", "1"}}},
        TreeCase{"DoubleColonWinsOverAngle",
                 {{"1", "A > B"}, {"2", "A > B::C"}},
                 {{"A > B", "1", nullptr, {"2"}}, {"C", "2", "1"}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DropdownTreeTest, NestingDeeperThanTheLimitIsFlattenedOntoIt) {
  std::vector<Option> options;
  std::vector<std::string> titles, consts;
  std::string path;
  for (int level = 1; level <= 70; ++level) {
    path += (level == 1 ? "L" : "::L") + std::to_string(level);
    titles.push_back(path);
    consts.push_back(std::to_string(level));
  }
  // Options keep raw pointers into titles and consts, so both vectors are filled completely first;
  // growing them afterwards could move the strings those pointers name.
  for (std::size_t at = 0; at < titles.size(); ++at)
    options.push_back({consts[at].c_str(), titles[at].c_str()});
  const auto items = dropdownField(options).dropDownItems;
  ASSERT_EQ(items.size(), 70u);
  // Level 63 sits under 62 and level 64 under 63 as usual. Levels 65 to 70 are not nested further
  // but become siblings of level 64 under 63, each keeping only its last level as title.
  EXPECT_EQ(items[62].parentDropDownConst, "62");
  EXPECT_EQ(items[63].parentDropDownConst, "63");
  for (std::size_t at = 64; at < 70; ++at) {
    EXPECT_EQ(items[at].parentDropDownConst, "63");
    EXPECT_EQ(items[at].title, "L" + std::to_string(at + 1));
    EXPECT_FALSE(items[at].containsSubDropDown);
  }
  EXPECT_EQ(items[62].subDropDownConstArr,
            (std::vector<std::string>{"64", "65", "66", "67", "68", "69", "70"}));
}

struct LabelCase {
  const char* title;
  const char* delimiter;
  const char* label;
};

class UpdateTitleTest : public ::testing::TestWithParam<LabelCase> {};

// updateTitle keeps the last level that is non-empty after trimming, leaves a null title null, and
// yields an empty label when every level is empty.
TEST_P(UpdateTitleTest, KeepsTheLastNonEmptyTrimmedLevel) {
  DropdownItem item;
  item.title = text(GetParam().title);
  item.updateTitle(GetParam().delimiter);
  EXPECT_EQ(item.title, text(GetParam().label));
}

// Whitespace such as a tab is trimmed too, and ">" works as the delimiter when given.
INSTANTIATE_TEST_SUITE_P(Titles, UpdateTitleTest,
                         ::testing::Values(LabelCase{"Devices :: Laptop :: Screen", "::", "Screen"},
                                           LabelCase{"Devices :: Laptop :: ", "::", "Laptop"},
                                           LabelCase{"Devices::", "::", "Devices"},
                                           LabelCase{"Hardware > Laptop > ", ">", "Laptop"},
                                           LabelCase{" Billing\t", "::", "Billing"},
                                           LabelCase{"::", "::", ""}, LabelCase{" ", ">", ""},
                                           LabelCase{nullptr, "::", nullptr}));

// Lookup returns the first item with an equal const, and an item without a const matches nothing,
// not even list items that also lack one.
TEST(DropdownLookupTest, FindsAndRemovesByConstAndAnAbsentConstNeverMatches) {
  const auto option = [](const char* value, const char* title) {
    DropdownItem item;
    item.const_ = text(value);
    item.title = title;
    return item;
  };
  const std::vector<DropdownItem> list{option("a", "first a"), option(nullptr, "no const"),
                                       option("a", "second a")};

  EXPECT_EQ(DropdownItem::getDropDownItem(option("a", "?"), list)->title, "first a");
  EXPECT_FALSE(DropdownItem::getDropDownItem(option(nullptr, "?"), list));
  EXPECT_FALSE(DropdownItem::getDropDownItem(option("b", "?"), list));

  // Each given item removes at most the first item with its const: one "a" drops only "first a",
  // while the null-const and unknown "z" items remove nothing.
  const auto rest = DropdownItem::remove({option("a", "?"), option(nullptr, "?"), option("z", "?")}, list);
  ASSERT_EQ(rest.size(), 2u);
  EXPECT_EQ(rest[0].title, "no const");
  EXPECT_EQ(rest[1].title, "second a");
}

}  // namespace
}  // namespace tarvik::form
