/*
 * Table-driven checks of two link helpers: telURL turns a phone number into a tel address or
 * nothing, and isWebLink says whether a string is an absolute http or https address with a host.
 * Each case carries its own name, and the lambda given to each instantiation turns that name into
 * the test's name.
 */
#include "views/flow/ContactLinks.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace tarvik::views {
namespace {

// One row: the test's name, the number as a host might give it, and the expected address, or
// nullopt where nothing dialable is left.
struct PhoneCase {
  std::string name;
  std::string number;
  std::optional<std::string> url;
};

class TelURLTest : public ::testing::TestWithParam<PhoneCase> {};

// Only what dials survives; what could make the address do something else is dropped.
TEST_P(TelURLTest, KeepsOnlyWhatDials) {
  // The cases expect every character but digits, '+', '*' and '#' to be dropped, with '#' written
  // as %23. So "555?call=1&x=//evil.example" keeps 5, 5, 5 and the 1 of "call=1", giving
  // "tel:5551", while text with none of those characters, or empty text, gives nullopt.
  EXPECT_EQ(telURL(GetParam().number), GetParam().url);
}

INSTANTIATE_TEST_SUITE_P(ContactLinks, TelURLTest,
                         ::testing::Values(PhoneCase{"Digits", "18005550100", "tel:18005550100"},
                                           PhoneCase{"Formatted", "+1 (800) 555-0100", "tel:+18005550100"},
                                           PhoneCase{"ServiceCodes", "*31#555", "tel:*31%23555"},
                                           PhoneCase{"Injected", "555?call=1&x=//evil.example", "tel:5551"},
                                           PhoneCase{"Letters", "call us", std::nullopt},
                                           PhoneCase{"Empty", "", std::nullopt}),
                         [](const auto& info) { return info.param.name; });

struct LinkCase {
  std::string name;
  std::string link;
  bool opens;
};

class WebLinkTest : public ::testing::TestWithParam<LinkCase> {};

TEST_P(WebLinkTest, OpensOnlyAbsoluteWebAddresses) {
  // Only http or https passes, in any letter case, with a non-empty host. Other schemes, relative
  // paths, a missing host, a user with no host and a space in the host all give false.
  EXPECT_EQ(isWebLink(GetParam().link), GetParam().opens);
}

INSTANTIATE_TEST_SUITE_P(ContactLinks, WebLinkTest,
                         ::testing::Values(LinkCase{"Https", "https://community.example.com/t/1?x=2", true},
                                           LinkCase{"HttpWithPort", "http://127.0.0.1:8080/forum", true},
                                           LinkCase{"UpperCaseScheme", "HTTPS://example.com", true},
                                           LinkCase{"Script", "javascript:alert(1)", false},
                                           LinkCase{"File", "file:///etc/passwd", false},
                                           LinkCase{"AppScheme", "myapp://open", false},
                                           LinkCase{"Relative", "/community", false},
                                           LinkCase{"NoHost", "https://", false},
                                           LinkCase{"OnlyUser", "https://user@/x", false},
                                           LinkCase{"Blank", "https://exa mple.com", false}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace tarvik::views
