/*
 * Tests for the helpers that turn picked media into form attachments. sniffImageFormat tells an
 * image format from the leading bytes; photoFileName picks the name that is sent from that format;
 * photoAttachment and movieAttachment build base64 attachments; movieFileSize measures a file; and
 * base64Lines wraps base64 text. The name of a photo always follows its bytes, not the name the
 * library gives it.
 */
#include "views/flow/PickedMedia.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "support/Base64Decode.h"
#include "support/ScratchFolder.h"

namespace tarvik::views {
namespace {

using namespace std::string_literals;

// Only the leading bytes of each format are given, which is all the sniffer is expected to need.
const std::string kPng = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"s;
const std::string kJpeg = "\xFF\xD8\xFF\xE0\0\x10JFIF\0"s;
const std::string kHeic =
    "\0\0\0\x18"
    "ftypheic\0\0\0\0mif1"s;
const std::string kGif = "GIF89a\x01\0\x01\0"s;

// format is nullopt when the bytes are of no image format.
struct SniffCase {
  std::string name;
  std::string bytes;
  std::optional<ImageFormat> format;
};

class SniffTest : public ::testing::TestWithParam<SniffCase> {};

TEST_P(SniffTest, TellsTheFormatByItsBytes) {
  EXPECT_EQ(sniffImageFormat(GetParam().bytes), GetParam().format);
}

// A movie container, plain text and empty input all give nullopt.
INSTANTIATE_TEST_SUITE_P(
    PickedMedia, SniffTest,
    ::testing::Values(SniffCase{"Png", kPng, ImageFormat::png}, SniffCase{"Jpeg", kJpeg, ImageFormat::jpeg},
                      SniffCase{"Heic", kHeic, ImageFormat::heic}, SniffCase{"Gif", kGif, ImageFormat::gif},
                      SniffCase{"Movie",
                                "\0\0\0\x18"
                                "ftypqt  \0\0\0\0"s,
                                std::nullopt},
                      SniffCase{"Text", "hello", std::nullopt}, SniffCase{"Empty", "", std::nullopt}),
    [](const auto& info) { return info.param.name; });

struct NameCase {
  std::string name;
  std::optional<std::string> libraryName;
  ImageFormat format;
  std::string sent;
};

class PhotoNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(PhotoNameTest, NamesThePhotoAfterItsFormat) {
  // The index 3 is used only when there is no name to keep.
  EXPECT_EQ(photoFileName(GetParam().libraryName, GetParam().format, 3), GetParam().sent);
}

// Worked cases: a wrong extension is replaced by the sniffed format's one (".HEIC" sent as JPEG
// gives ".jpeg", and ".JPG" also becomes ".jpeg"); a missing extension is appended; a leading dot
// alone is not an extension; and a name that is nullopt or empty gives "photo-3" plus the
// extension.
INSTANTIATE_TEST_SUITE_P(
    PickedMedia, PhotoNameTest,
    ::testing::Values(NameCase{"AlreadyRight", "IMG_0001.png", ImageFormat::png, "IMG_0001.png"},
                      NameCase{"HeicSentAsJpeg", "IMG_0002.HEIC", ImageFormat::jpeg, "IMG_0002.jpeg"},
                      NameCase{"JpgExtension", "IMG_0003.JPG", ImageFormat::jpeg, "IMG_0003.jpeg"},
                      NameCase{"NoExtension", "scan", ImageFormat::gif, "scan.gif"},
                      NameCase{"DotFile", ".hidden", ImageFormat::png, ".hidden.png"},
                      NameCase{"Nameless", std::nullopt, ImageFormat::heic, "photo-3.heic"},
                      NameCase{"EmptyName", "", ImageFormat::png, "photo-3.png"}),
    [](const auto& info) { return info.param.name; });

TEST(PickedMedia, APhotoKeepsItsBytesAndIsNamedAfterThem) {
  const auto image = platform::Image::fromData(kJpeg, "IMG_0004");
  // The library calls it HEIC but the bytes are JPEG, so the name follows the bytes while the
  // bytes go unchanged.
  const auto attachment = photoAttachment(*image, "IMG_0004.HEIC", {});
  ASSERT_TRUE(attachment);
  EXPECT_EQ(attachment->fileName, "IMG_0004.jpeg");
  EXPECT_EQ(attachment->mediaType, form::MediaType::image);
  EXPECT_EQ(attachment->totalBytesCount, static_cast<std::int64_t>(kJpeg.size()));
  EXPECT_EQ(support::base64Decode(*attachment->base64String), kJpeg);
}

TEST(PickedMedia, BytesOfNoImageFormatMakeNoAttachment) {
  // Bytes of no known format, and an image with no data at all, both give no attachment.
  EXPECT_FALSE(photoAttachment(*platform::Image::fromData("not an image"), "a.png", {}));
  EXPECT_FALSE(photoAttachment(platform::Image{}, "a.png", {}));
}

TEST(PickedMedia, AMovieIsMeasuredWithoutReadingAndReadWhole) {
  const support::ScratchFolder dir("picked");
  const auto file = dir / "tarvik-picked-movie.mov";
  const std::string bytes(1000, '\x07');
  std::ofstream(file, std::ios::binary) << bytes;
  // The size comes from the file, not from reading it in; once the file is gone, and for a
  // directory, there is no size.
  EXPECT_EQ(movieFileSize(file), 1000);
  const auto attachment = movieAttachment(file, "tarvik-picked-movie.mov");
  std::filesystem::remove(file);
  ASSERT_TRUE(attachment);
  EXPECT_EQ(attachment->mediaType, form::MediaType::video);
  EXPECT_EQ(attachment->totalBytesCount, 1000);
  EXPECT_EQ(support::base64Decode(*attachment->base64String), bytes);

  EXPECT_FALSE(movieFileSize(file));
  EXPECT_FALSE(movieAttachment(file, "gone.mov"));
  EXPECT_FALSE(movieFileSize(dir.path()));
}

TEST(PickedMedia, Base64ComesInLinesOf64) {
  // 100 bytes give ceil(100 / 3) * 4 = 136 characters. Lines of 64 put breaks after 64 and after
  // 128 characters, at offsets 64 and 64 + 2 + 64 = 130, which adds 4 characters.
  const auto lines = base64Lines(std::string(100, 'a'));  // 136 characters of base64
  ASSERT_EQ(lines.size(), 136U + 4U);
  EXPECT_EQ(lines.substr(64, 2), "\r\n");
  EXPECT_EQ(lines.substr(130, 2), "\r\n");
  // 48 bytes give exactly 64 characters: a single line with no trailing break.
  EXPECT_EQ(base64Lines(std::string(48, 'a')).find('\r'), std::string::npos);
}

}  // namespace
}  // namespace tarvik::views
