// Header values come from the host (the persona's API key): one that would split or cut a header is
// refused before anything is sent.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "network/NetworkTestSupport.h"
#include "network/TarvikClientService.h"
#include "network/URLError.h"
#include "support/ServiceScope.h"
#include "tarvik/TarvikSDK.h"

namespace tarvik::network {
namespace {

struct KeyCase {
  std::string name;
  std::string key;
};

// GoogleTest prints the parameter through this, so a failure shows the case name and never the raw
// key bytes.
void PrintTo(const KeyCase& c, std::ostream* out) {
  *out << c.name;
}

// Each key holds one byte the header rules refuse: CR, LF, NUL, 0x01 or DEL. The NUL case uses the
// length constructor, so all 10 bytes, tail included, stay in the key; built from the bare
// literal, the string would stop at the NUL.
const std::vector<KeyCase> kUnsendableKeys = {
    {"CarriageReturnLineFeedAddsAHeader", "key-1\r\nX-Injected: yes"},
    {"LineFeedAlone", "key-1\nX-Injected: yes"},
    {"CarriageReturnAlone", "key-1\rX-Injected: yes"},
    {"NulCutsTheKey", std::string("key-1\0tail", 10)},
    {"OtherControlCharacter", "key\x01"},
    {"Delete", "key\x7F"},
};

class UnsendableKey : public ::testing::TestWithParam<KeyCase> {};

TEST_P(UnsendableKey, IsRefusedWhenTheHostConfiguresTheLibrary) {
  TarvikParams params({std::make_shared<Persona>(42, GetParam().key, "connector")});
  ::testing::internal::CaptureStdout();
  PlatformError error;
  // On refusal the SDK comes back null and the error is filled in; stdout is captured so the one
  // line it prints can be matched exactly.
  const auto sdk = TarvikSDK::initWithParams(params, &error);
  const auto printed = ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(sdk, nullptr);
  EXPECT_EQ(error.code, static_cast<long>(TarvikSDKError::InvalidParamsError));
  EXPECT_EQ(
      printed,
      "Tarvik: a persona's apiKey holds a line break or another control character; it cannot be sent as "
      "a header\n");
}

// A key changed after the library accepted its persona: the client's requests fail and the service
// receives nothing.
TEST_P(UnsendableKey, FailsTheRequestBeforeAnythingIsSent) {
  support::ServiceScope scope;
  // The answer is set so that a request which got through would succeed; only the request count of
  // zero shows that nothing left.
  scope.service().setAnswer("POST", "/v1/solutions/search", support::Answer{200, "[]"});
  // This client takes the key directly rather than through initWithParams, so the refusal has to
  // come from the request path itself.
  const TarvikClientService client(GetParam().key, 42, "connector");
  testing::Delivery<Result<std::vector<FAQ>>> found;
  client.getFAQs("printer", found.completion());
  ASSERT_TRUE(found.wait());
  ASSERT_TRUE(found.get().isFailure());
  EXPECT_EQ(found.get().error().code(), static_cast<std::int64_t>(URLErrorCode::badURL));
  EXPECT_EQ(scope.service().requestCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Keys, UnsendableKey, ::testing::ValuesIn(kUnsendableKeys),
                         [](const auto& info) { return info.param.name; });

TEST(SendableKey, ATabBlanksAndTextBeyondASCIIGoOutAsTheyAre) {
  support::ServiceScope scope;
  scope.service().setAnswer("POST", "/v1/solutions/search", support::Answer{200, "[]"});
  // A tab and a blank are accepted although tab is a control character, and the two bytes after
  // "caf" are the UTF-8 form of é rather than ASCII.
  const std::string key = "key\t1 caf\xC3\xA9";
  TarvikParams params({std::make_shared<Persona>(42, key, "connector")});
  ::testing::internal::CaptureStdout();
  // A null error pointer is accepted here, where initialisation succeeds.
  EXPECT_NE(TarvikSDK::initWithParams(params, nullptr), nullptr);
  ::testing::internal::GetCapturedStdout();

  const TarvikClientService client(key, 42, "connector");
  testing::Delivery<Result<std::vector<FAQ>>> found;
  client.getFAQs("printer", found.completion());
  ASSERT_TRUE(found.wait());
  EXPECT_TRUE(found.get().isSuccess());
  ASSERT_EQ(scope.service().requestCount(), 1u);
  ASSERT_GE(scope.service().requestCount(), 1u);
  // The header carries the key byte for byte, tab and UTF-8 included.
  EXPECT_EQ(scope.service().requests().at(0).header("X-Api-Key"), key);
}

}  // namespace
}  // namespace tarvik::network
