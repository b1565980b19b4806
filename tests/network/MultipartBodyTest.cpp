/*
 * Checks the byte layout of makeMultipartBody. Text fields come first, then images, then only the
 * first video; each part is closed by one CRLF before the next delimiter, and the last delimiter
 * ends in "--". Field names are percent-encoded, and no parts give no bytes.
 */
#include <gtest/gtest.h>

#include "network/MultipartBody.h"

namespace tarvik::network {
namespace {

std::shared_ptr<const std::string> bytes(std::string text) {
  return std::make_shared<const std::string>(std::move(text));
}

TEST(MultipartBody, EachPartEndsWithOneLineEndBeforeTheNextDelimiter) {
  const auto body = makeMultipartBody(Json{{"a", "1"}}, {}, {}, "BOUNDARY");
  // One field traces as delimiter, disposition, blank line, value and CRLF, then the closing
  // delimiter.
  EXPECT_EQ(body.bytes,
            "--BOUNDARY\r\nContent-Disposition: form-data; name=\"a\"\r\n\r\n1\r\n"
            "--BOUNDARY--\r\n");
  EXPECT_EQ(body.contentType(), "multipart/form-data; boundary=BOUNDARY");
}

TEST(MultipartBody, TextThenImagesThenTheFirstVideoOnly) {
  const auto body = makeMultipartBody(Json{{"subject", "Hi"}}, {{"photo", bytes("JPG")}},
                                      {{"clip", bytes("MOV")}, {"second", bytes("X")}}, "B");
  const std::string& b = body.bytes;
  const auto subject = b.find("name=\"subject\"\r\n\r\nHi\r\n--B\r\n");
  const auto photo = b.find("name=\"photo\"; filename=\"image");
  const auto clip = b.find("name=\"clip\"; filename=\"image");
  ASSERT_NE(subject, std::string::npos);
  ASSERT_NE(photo, std::string::npos);
  ASSERT_NE(clip, std::string::npos);
  EXPECT_LT(subject, photo);
  EXPECT_LT(photo, clip);
  EXPECT_NE(b.find("PelmoraCopyRightsReserved.jpeg\"\r\nContent-Type: image/jpeg\r\n\r\nJPG\r\n--B\r\n"),
            std::string::npos);
  EXPECT_TRUE(
      b.ends_with("PelmoraCopyRightsReserved.mov\"\r\nContent-Type: video/mov\r\n\r\nMOV\r\n--B--\r\n"));
  // The second video never appears, not even its name.
  EXPECT_EQ(b.find("second"), std::string::npos);
}

TEST(MultipartBody, NamesCannotEndTheirQuotesOrAddHeaders) {
  const auto body = makeMultipartBody(Json{{"x\"\r\nX-Injected: 1", "v"}}, {}, {}, "B");
  // Quote, CR and LF become %22, %0D and %0A, so the name stays inside its quotes on one header
  // line.
  EXPECT_NE(body.bytes.find("name=\"x%22%0D%0AX-Injected: 1\"\r\n"), std::string::npos);
  EXPECT_EQ(body.bytes.find("\r\nX-Injected"), std::string::npos);
}

TEST(MultipartBody, NoPartsGiveAnEmptyBodyAndBoundariesDiffer) {
  // An empty body has no closing delimiter either, and each call makes a new boundary.
  EXPECT_EQ(makeMultipartBody(Json::object(), {}, {}, "B").bytes, "");
  EXPECT_NE(makeMultipartBoundary(), makeMultipartBoundary());
}

}  // namespace
}  // namespace tarvik::network
