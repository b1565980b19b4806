/*
 * Checks that a dropdown item list is shared between copies until a mutable access on a shared
 * copy gives that copy its own block, while a list with a single holder is changed in place.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "tarvik/form/DropdownItem.h"

namespace tarvik::form {
namespace {

DropdownItem option(const char* constant) {
  return DropdownItem::fromDropdownJson({{"const", constant}, {"title", constant}}, "1");
}

TEST(DropdownItemListTest, CopiesShareTheirOptionsUntilOneChanges) {
  Property field = Property::fromPropertyJson({}, "kind", "1");
  field.dropDownItems = {option("a"), option("b")};
  const Property reader = field;
  // Equal addresses of items() show that two lists still share one block.
  EXPECT_EQ(&reader.dropDownItems.items(), &field.dropDownItems.items());  // reading copies nothing

  Property writer = field;
  ASSERT_EQ(writer.dropDownItems.size(), 2u);
  // The first mutable access through writer detaches it, so the following push_back grows only
  // writer's block.
  writer.dropDownItems[0].isSelected = true;
  writer.dropDownItems.push_back(option("c"));
  EXPECT_NE(&writer.dropDownItems.items(), &field.dropDownItems.items());
  EXPECT_EQ(writer.dropDownItems.size(), 3u);
  EXPECT_TRUE(writer.dropDownItems.front().isSelected);
  for (const Property* untouched : {static_cast<const Property*>(&field), &reader}) {
    ASSERT_EQ(untouched->dropDownItems.size(), 2u);
    EXPECT_FALSE(untouched->dropDownItems.front().isSelected);
  }
  EXPECT_NE(writer, field);
  EXPECT_EQ(reader, field);
}

TEST(DropdownItemListTest, AChangeThroughTheOnlyHolderCopiesNothing) {
  DropdownItemList list = std::vector<DropdownItem>{option("a")};
  // std::as_const picks the const items(), so taking the address does not itself count as a
  // change.
  const auto* block = &std::as_const(list).items();
  for (auto& item : list) item.isSelected = true;
  EXPECT_EQ(&std::as_const(list).items(), block);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_TRUE(list.at(0).isSelected);
}

TEST(DropdownItemListTest, AnEmptyListReadsAsEmptyAndGrows) {
  DropdownItemList list;
  EXPECT_TRUE(list.empty());
  // A default list compares equal to one built from an empty vector.
  EXPECT_EQ(list, DropdownItemList(std::vector<DropdownItem>{}));
  list.push_back(option("a"));
  EXPECT_EQ(list, (DropdownItemList{option("a")}));
  list.clear();
  EXPECT_TRUE(list.empty());
}

}  // namespace
}  // namespace tarvik::form
