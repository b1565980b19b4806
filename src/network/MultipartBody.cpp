/*
 * Builds multipart/form-data request bodies, and the random boundaries and media file names they
 * use, from a per-thread random engine. makeMultipartBody first lays out every part as a head
 * string plus a view of its content. It then sums their sizes and writes the body once into a
 * reserved string. The views point into the local field texts or the callers' shared file strings,
 * and both stay alive for the whole call. Field and file names pass through quotedName before they
 * enter a header.
 */
#include "network/MultipartBody.h"

#include <ctime>
#include <random>
#include <vector>

namespace tarvik::network {
namespace {

constexpr std::string_view kCRLF = "\r\n";

// Each thread gets its own engine, seeded once from std::random_device on first use there, so
// boundaries and file names drawn on different threads share no state and need no lock.
std::mt19937_64& randomEngine() {
  thread_local std::mt19937_64 engine{std::random_device{}()};
  return engine;
}

// Wraps the name in double quotes and replaces only the three bytes that could close the quote or
// break the header line: a"b becomes "a%22b". A percent sign already in the name is kept as it is.
std::string quotedName(std::string_view name) {
  std::string quoted = "\"";
  for (const char c : name) {
    if (c == '"') {
      quoted += "%22";
    } else if (c == '\r') {
      quoted += "%0D";
    } else if (c == '\n') {
      quoted += "%0A";
    } else {
      quoted += c;
    }
  }
  return quoted + "\"";
}

// A text goes as it is; any other value as its JSON text, where bytes that are no UTF-8 (which JSON text
// can't hold) become U+FFFD rather than stopping the body.
std::string fieldText(const Json& value) {
  // A JSON string goes without quotes or escapes: the value "abc" yields abc, not "abc" with its
  // quotes.
  if (value.is_string()) return value.get<std::string>();
  // Indent -1 gives compact text, ensure_ascii false keeps non-ASCII as UTF-8, and the replace
  // handler writes U+FFFD for bad bytes instead of throwing.
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// One part: its delimiter and headers, then its content (shared file bytes or a field's text).
struct Part {
  std::string head;
  // Only a view: it is valid only while the string in fieldTexts or the caller's file string it
  // points into is alive.
  std::string_view content;
};

std::string delimiterLine(const std::string& boundary) {
  return std::string("--").append(boundary).append(kCRLF);
}

std::string mediaPartHead(const std::string& boundary, const std::string& key, std::string_view contentType,
                          std::string_view extension) {
  return delimiterLine(boundary)
      .append("Content-Disposition: form-data; name=")
      .append(quotedName(key))
      .append("; filename=")
      .append(quotedName(multipartFileName(extension)))
      .append(kCRLF)
      .append("Content-Type: ")
      .append(contentType)
      .append(kCRLF)
      .append(kCRLF);
}

}  // namespace

std::string makeMultipartBoundary() {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string boundary = "tarvik-boundary-";
  std::uniform_int_distribution<int> digit(0, 15);
  // 32 draws of 16 values each give 128 random bits after the fixed prefix.
  for (int i = 0; i < 32; ++i) boundary += kHex[digit(randomEngine())];
  return boundary;
}

std::string multipartFileName(std::string_view fileExtension) {
  std::uniform_int_distribution<int> number(1, 999);
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // localtime_r writes into this call's own tm rather than a shared static one, so calls on
  // different threads don't overwrite each other's time.
  localtime_r(&now, &local);
  char stamp[64];
  // strftime returns 0 when the text doesn't fit in 64 bytes, and the stamp is then empty rather
  // than holding unwritten bytes.
  const std::size_t length = std::strftime(stamp, sizeof stamp, "%m-%d-%Y %H:%M:%S %z", &local);
  return "image" + std::to_string(number(randomEngine())) + std::string(stamp, length) +
         "PelmoraCopyRightsReserved." + std::string(fileExtension);
}

MultipartBody makeMultipartBody(const Json& params, const APIResource::Files& imageParams,
                                const APIResource::Files& videoParams, std::string boundary) {
  MultipartBody body{std::move(boundary), {}};
  // The parts are laid out first and the body written once at its final size: files can be megabytes.
  std::vector<std::string> fieldTexts;
  std::vector<Part> parts;
  if (params.is_object()) {
    // Required, not just for speed: each Part views a string in fieldTexts, and a reallocation
    // during push_back would move those strings and leave earlier views dangling.
    fieldTexts.reserve(params.size());
    for (const auto& [key, value] : params.items()) {
      fieldTexts.push_back(fieldText(value));
      parts.push_back({delimiterLine(body.boundary)
                           .append("Content-Disposition: form-data; name=")
                           .append(quotedName(key))
                           .append(kCRLF)
                           .append(kCRLF),
                       fieldTexts.back()});
    }
  }
  // A null file pointer gives empty content, so its part is still written, with its head and no
  // bytes.
  const auto content = [](const std::shared_ptr<const std::string>& data) {
    return data ? std::string_view(*data) : std::string_view();
  };
  for (const auto& [key, data] : imageParams) {
    parts.push_back({mediaPartHead(body.boundary, key, "image/jpeg", "jpeg"), content(data)});
  }
  if (!videoParams.empty()) {
    // Only the first entry that videoParams yields is sent; any further entries are left out of
    // the body.
    const auto& [key, data] = *videoParams.begin();
    parts.push_back({mediaPartHead(body.boundary, key, "video/mov", "mov"), content(data)});
  }
  // With no fields and no files, bytes stays empty while the boundary is still set.
  if (parts.empty()) return body;

  const std::string closing = std::string("--").append(body.boundary).append("--").append(kCRLF);
  std::size_t size = closing.size();
  // Each part adds its head, its content and one CRLF. For field a = "1" under boundary B:
  // "--B\r\nContent-Disposition: form-data; name="a"\r\n\r\n", then "1", then "\r\n", and the body
  // ends with "--B--\r\n".
  for (const auto& part : parts) size += part.head.size() + part.content.size() + kCRLF.size();
  std::string& bytes = body.bytes;
  bytes.reserve(size);
  for (const auto& part : parts) bytes.append(part.head).append(part.content).append(kCRLF);
  bytes.append(closing);
  return body;
}

}  // namespace tarvik::network
