/*
 * Checks mailBodyText: a context becomes bracketed "key": value text with keys in insertion order,
 * strings escaped, arrays and nested objects also in brackets, and an empty object written as [:].
 */
#include "views/flow/MailBody.h"

#include <gtest/gtest.h>

namespace tarvik::views {
namespace {

TEST(MailBody, WritesEveryEntryOnceInBrackets) {
  const Context context = {
      {"formIdSelected", "100"}, {"subject", "Printer \"jams\"\n"}, {"consent", true},           {"count", 3},
      {"tags", {"vip", "eu"}},   {"device", {{"os", "17.1"}}},      {"empty", Context::object()}};
  EXPECT_EQ(mailBodyText(context),
            R"(["formIdSelected": "100", "subject": "Printer \"jams\"\n", "consent": true, "count": 3, )"
            R"("tags": ["vip", "eu"], "device": ["os": "17.1"], "empty": [:]])");
}

TEST(MailBody, AnEmptyContextIsAnEmptyDictionary) {
  EXPECT_EQ(mailBodyText(Context::object()), "[:]");
}

}  // namespace
}  // namespace tarvik::views
