/*
 * Checks how parseFAQDetails turns a search answer's JSON list into articles, and how it drives
 * the query id that AnalyticsManager holds across tests. Well-formed elements become articles in
 * list order, and an element holding queryId sets the shared id instead of becoming an article. An
 * empty list succeeds, while any other root fails with the generic interpretation message.
 */
#include <gtest/gtest.h>

#include "network/AnalyticsManager.h"
#include "network/SearchResponse.h"

namespace tarvik::network {
namespace {

class SearchAnswer : public ::testing::Test {};

const char* kArticle = R"({"resource_id":"r1","title":"T","solutions":[
  {"id":"s1","content":"<p>x</p>","metadata":{"title":"A","url":"https://e.test/a"}}]})";

TEST_F(SearchAnswer, ArticlesComeInOrderAndTheQueryElementSetsTheQueryId) {
  // Two copies of one article plus a trailing queryId object give exactly two results, so the
  // query element is consumed and not returned as an article.
  const Json answer = Json::array({Json::parse(kArticle), Json::parse(kArticle), {{"queryId", "q1"}}});
  const auto result = parseFAQDetails(answer);
  ASSERT_TRUE(result.isSuccess());
  ASSERT_EQ(result.value().size(), 2u);
  ASSERT_EQ(result.value()[0].solutions.size(), 1u);
  EXPECT_EQ(result.value()[0].solutions[0].subTitle, "A");
  EXPECT_EQ(AnalyticsManager::queryId(), "q1");
}

TEST_F(SearchAnswer, WithoutAQueryElementTheQueryIdStaysAndAMalformedElementClearsIt) {
  // The id is seeded first so the next step can show that a list without a query element leaves
  // the earlier value untouched.
  AnalyticsManager::setQueryId("earlier");
  ASSERT_TRUE(parseFAQDetails(Json::array({Json::parse(kArticle)})).isSuccess());
  EXPECT_EQ(AnalyticsManager::queryId(), "earlier");

  // solutions holds a number where an article object is expected, so the element is skipped: the
  // result is an empty success and the query id is cleared.
  const Json notAnArticle = Json::parse(R"({"resource_id":"r2","title":"T","solutions":[1]})");
  const auto result = parseFAQDetails(Json::array({notAnArticle}));
  ASSERT_TRUE(result.isSuccess());
  EXPECT_TRUE(result.value().empty());
  EXPECT_FALSE(AnalyticsManager::queryId());
}

TEST_F(SearchAnswer, AnEmptyListIsSuccessAndOtherRootsFail) {
  EXPECT_TRUE(parseFAQDetails(Json::array()).isSuccess());
  // The string Success, a bare object and a list holding a non-object all fail with the same
  // message.
  for (const Json& root : {Json("Success"), Json::object(), Json::array({1})}) {
    const auto result = parseFAQDetails(root);
    ASSERT_TRUE(result.isFailure());
    EXPECT_EQ(result.error().errorMessage(), "Sorry, unable to interpret server response.");
  }
}

}  // namespace
}  // namespace tarvik::network
