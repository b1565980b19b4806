#include "network/MultipartBody.h"

#include <ctime>
#include <random>

namespace tarvik::network {
namespace {

constexpr std::string_view kCRLF = "\r\n";

std::mt19937_64& randomEngine() {
  thread_local std::mt19937_64 engine{std::random_device{}()};
  return engine;
}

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
  if (value.is_string()) return value.get<std::string>();
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void appendDelimiter(std::string& bytes, const std::string& boundary) {
  bytes.append("--").append(boundary).append(kCRLF);
}

void appendMediaPart(std::string& bytes, const std::string& boundary, const std::string& key,
                     const std::string& data, std::string_view contentType, std::string_view extension) {
  appendDelimiter(bytes, boundary);
  bytes.append("Content-Disposition: form-data; name=").append(quotedName(key));
  bytes.append("; filename=").append(quotedName(multipartFileName(extension))).append(kCRLF);
  bytes.append("Content-Type: ").append(contentType).append(kCRLF).append(kCRLF);
  bytes.append(data).append(kCRLF);
}

}  // namespace

std::string makeMultipartBoundary() {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string boundary = "tarvik-boundary-";
  std::uniform_int_distribution<int> digit(0, 15);
  for (int i = 0; i < 32; ++i) boundary += kHex[digit(randomEngine())];
  return boundary;
}

std::string multipartFileName(std::string_view fileExtension) {
  std::uniform_int_distribution<int> number(1, 999);
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[64];
  const std::size_t length = std::strftime(stamp, sizeof stamp, "%m-%d-%Y %H:%M:%S %z", &local);
  return "image" + std::to_string(number(randomEngine())) + std::string(stamp, length) +
         "PelmoraCopyRightsReserved." + std::string(fileExtension);
}

MultipartBody makeMultipartBody(const Json& params, const APIResource::Files& imageParams,
                                const APIResource::Files& videoParams, std::string boundary) {
  MultipartBody body{std::move(boundary), {}};
  std::string& bytes = body.bytes;
  if (params.is_object()) {
    for (const auto& [key, value] : params.items()) {
      appendDelimiter(bytes, body.boundary);
      bytes.append("Content-Disposition: form-data; name=")
          .append(quotedName(key))
          .append(kCRLF)
          .append(kCRLF);
      bytes.append(fieldText(value)).append(kCRLF);
    }
  }
  for (const auto& [key, data] : imageParams) {
    appendMediaPart(bytes, body.boundary, key, data ? *data : std::string(), "image/jpeg", "jpeg");
  }
  if (!videoParams.empty()) {
    const auto& [key, data] = *videoParams.begin();
    appendMediaPart(bytes, body.boundary, key, data ? *data : std::string(), "video/mov", "mov");
  }
  if (!bytes.empty()) bytes.append("--").append(body.boundary).append("--").append(kCRLF);
  return body;
}

}  // namespace tarvik::network
