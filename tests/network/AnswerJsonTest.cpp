#include <gtest/gtest.h>

#include <string>

#include "network/AnswerJson.h"
#include "network/Json.h"

namespace tarvik::network {
namespace {

// An object of `count` members "k0".. in order, then `tail` (members or nothing).
std::string objectOf(int count, const std::string& tail = "") {
  std::string text = "{";
  for (int at = 0; at < count; ++at)
    text += (at ? ",\"k" : "\"k") + std::to_string(at) + "\":" + std::to_string(at);
  return text + tail + "}";
}

class RepeatedName : public ::testing::TestWithParam<int> {};

// Below and above the size from which names are found through an index: the same reading.
TEST_P(RepeatedName, KeepsItsFirstPlaceAndTakesTheLaterValue) {
  const int count = GetParam();
  const auto read = readAnswerJson<Json>(objectOf(count, R"(,"k1":"again","new":true)"));
  ASSERT_EQ(read.error, 0);
  const auto& object = read.value;
  ASSERT_EQ(object.size(), static_cast<std::size_t>(count + 1));
  EXPECT_EQ(object.at("k1"), "again");
  EXPECT_EQ(std::next(object.begin())->get<std::string>(), "again");  // still second
  EXPECT_EQ(object.back(), true);
  EXPECT_EQ(object, Json::parse(objectOf(count, R"(,"k1":"again","new":true)")));
}

INSTANTIATE_TEST_SUITE_P(Sizes, RepeatedName, ::testing::Values(3, 15, 16, 40));

TEST(AnswerJson, AnObjectOfManyMembersIsReadInLinearTime) {
  // Walking the members for every name would take minutes here.
  const auto read = readAnswerJson<Json>(objectOf(300'000));
  ASSERT_EQ(read.error, 0);
  EXPECT_EQ(read.value.size(), 300'000u);
  EXPECT_EQ(read.value.at("k299999"), 299'999);
}

}  // namespace
}  // namespace tarvik::network
