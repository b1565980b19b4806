/*
 * Checks that picked files get a size text from their byte count, that a given size text is kept,
 * that copies share one base64 content, and that media types convert to and from exact lowercase
 * raw strings.
 */
#include "tarvik/form/Attachment.h"

#include <gtest/gtest.h>

namespace tarvik::form {
namespace {

TEST(AttachmentTest, PickedFilesCarryTheSharedSizeText) {
  EXPECT_EQ(Attachment::withSizeText("a.png", MediaType::image, "", 1536).sizeStr, "1.5 KB");
  // 1048575 bytes is one short of 1024 × 1024 yet still reads as 1.0 MB after rounding to one
  // decimal.
  EXPECT_EQ(Attachment::withSizeText("b.mov", MediaType::video, "", 1048575).sizeStr, "1.0 MB");

  const Attachment given("c.png", MediaType::image, "QUJD", 3, "given");
  EXPECT_EQ(given.sizeStr, "given");
  const auto copy = given;
  EXPECT_EQ(*copy.base64String, "QUJD");
  EXPECT_EQ(copy.base64String, given.base64String);  // the content is shared, not copied
}

TEST(AttachmentTest, MediaTypeRawTexts) {
  EXPECT_EQ(rawValue(MediaType::image), "image");
  EXPECT_EQ(rawValue(MediaType::video), "video");
  EXPECT_EQ(mediaTypeFromRaw("video"), MediaType::video);
  EXPECT_EQ(mediaTypeFromRaw("Image"), std::nullopt);
}

}  // namespace
}  // namespace tarvik::form
