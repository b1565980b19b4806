/*
 * Checks how the NetworkManagerErrorType alternatives below derive their message, domain and code.
 * It also checks that the ErrorObject each case converts to keeps that code and message under the
 * single domain "com.networkmanager.error", while errorDomain names the alternative.
 */
#include <gtest/gtest.h>

#include "network/NetworkManagerErrorType.h"

namespace tarvik::network {
namespace {

using Error = NetworkManagerErrorType;

// One row per case: name becomes the test-name suffix, and the other fields are what errorMessage,
// errorDomain and code must return.
struct MessageCase {
  std::string name;
  Error error;
  std::string message;
  std::string domain;
  std::int64_t code;
};

class ErrorMessage : public ::testing::TestWithParam<MessageCase> {};

TEST_P(ErrorMessage, IsNeverEmptyAndNamesTheErrorClass) {
  const auto& c = GetParam();
  EXPECT_EQ(c.error.errorMessage(), c.message);
  EXPECT_EQ(c.error.errorDomain(), c.domain);
  EXPECT_EQ(c.error.code(), c.code);
  // The conversion replaces the alternative's domain, so only the code and the message carry over,
  // and localizedDescription must equal errorMessage.
  const ErrorObject object = c.error.error();
  EXPECT_EQ(object.domain, "com.networkmanager.error");
  EXPECT_EQ(object.code, c.code);
  EXPECT_EQ(object.localizedDescription(), c.message);
}

// The connection cases expect exactly this domain and -1009 back. So a ConnectionError reports the
// domain and code of the object it wraps, while its message comes from the userInfo entries.
ErrorObject connection(Json userInfo) {
  return ErrorObject{"Connection Error", -1009, std::move(userInfo)};
}

// The rows trace the fallbacks. A number entry is written as text (7 gives "7"). An empty text
// gives "Unknown error occurred.". A server message that is not text, or is absent, gives the
// status (500 gives "500"). NoDataError maps 200, 403 and 503 to fixed texts, and any other
// status, such as 418, to "Something went wrong".
INSTANTIATE_TEST_SUITE_P(
    Cases, ErrorMessage,
    ::testing::Values(
        MessageCase{"ConnectionMessageEntry",
                    Error::ConnectionError{connection({{"errorMessage", "Offline"}})}, "Offline",
                    "Connection Error", -1009},
        MessageCase{"ConnectionNumberEntry", Error::ConnectionError{connection({{"errorMessage", 7}})}, "7",
                    "Connection Error", -1009},
        MessageCase{"ConnectionEmptyEntry", Error::ConnectionError{connection({{"errorMessage", ""}})},
                    "Unknown error occurred.", "Connection Error", -1009},
        MessageCase{"ConnectionDescription",
                    Error::ConnectionError{connection({{ErrorObject::localizedDescriptionKey, "Lost"}})},
                    "Lost", "Connection Error", -1009},
        MessageCase{"ServerMessage", Error::ServerError{502, Json{{"error_message", "Down"}}}, "Down",
                    "Server Error", 502},
        MessageCase{"ServerNumberMessage", Error::ServerError{500, Json{{"error_message", 1}}}, "500",
                    "Server Error", 500},
        MessageCase{"ServerNoResponse", Error::ServerError{503, std::nullopt}, "503", "Server Error", 503},
        MessageCase{"NoData200", Error::NoDataError{200}, "Ok", "No Data", 200},
        MessageCase{"NoData403", Error::NoDataError{403}, "Your session has timed out. Please sign in again.",
                    "No Data", 403},
        MessageCase{"NoData503", Error::NoDataError{503},
                    "We were unable to process your request. Please try again.", "No Data", 503},
        MessageCase{"NoDataOther", Error::NoDataError{418}, "Something went wrong", "No Data", 418},
        MessageCase{"Client", Error::ClientError{400, "Search String is Empty"}, "Search String is Empty",
                    "Semantic Error", 400},
        MessageCase{"ClientEmpty", Error::ClientError{409, ""}, "Unknown error occurred.", "Semantic Error",
                    409},
        MessageCase{"JSON", Error::JSONSerializationError{101}, "Sorry, unable to interpret server response.",
                    "Parse Error", 101}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace tarvik::network
