#include "network/JsonText.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvik::network {
namespace {

class JsonTextTest : public ::testing::TestWithParam<std::string> {};

// Whatever the value, the text is the reader's own compact text, byte for byte.
TEST_P(JsonTextTest, IsTheCompactDumpByteForByte) {
  const Json value = Json::parse(GetParam());
  EXPECT_EQ(compactJsonText(value), value.dump());
}

INSTANTIATE_TEST_SUITE_P(
    Values, JsonTextTest,
    ::testing::Values(R"({"b":1,"a":{"nested":[true,false,null]},"c":"text"})", R"([])", R"({})", R"("")",
                      R"([1.5,-0.0,1e300,-9223372036854775808,18446744073709551615,0.1])",
                      R"({"base64":"QUJD+/09QUJDREVGR0hJSktMTU5PUFFSU1RVVldYWVo=","file":"shot.PNG"})",
                      R"({"é":"caf\u00e9 \u65e5\u672c","emoji":"\ud83d\ude00"})",
                      R"({"controls":"line\nbreak\ttab\u0001\u001f","del":"\u007f"})",
                      R"({"quote\"key":"say \"hi\"","slash":"a\\b/c"})"));

// Every byte that needs escaping is found wherever it sits in a long string: at the start, in the middle
// of an eight-byte word, or in the tail that no word covers.
TEST(JsonTextEscapes, AByteToEscapeIsFoundAtEveryPosition) {
  for (const char special : {'"', '\\', '\n', '\x01', '\x7f', '\xc3'}) {
    for (std::size_t at = 0; at < 40; ++at) {
      std::string text(37, 'A');
      text[at % text.size()] = special;
      if (special == '\xc3') text.insert(at % text.size() + 1, 1, '\xa9');  // a whole "é"
      const Json value = {{"text", text}};
      ASSERT_EQ(compactJsonText(value), value.dump()) << "byte " << int(special) << " at " << at;
    }
  }
}

TEST(JsonTextEscapes, TextThatIsNoUTF8IsWrittenWithReplacementCharacters) {
  const Json value = {{"text\xC3", std::string("ab\xff"
                                               "cd")},
                      {"list", {"\xF0\x9F\x87", "ok"}}};
  EXPECT_EQ(compactJsonText(value),
            "{\"text\xEF\xBF\xBD\":\"ab\xEF\xBF\xBD"
            "cd\",\"list\":[\"\xEF\xBF\xBD\",\"ok\"]}");
}

}  // namespace
}  // namespace tarvik::network
