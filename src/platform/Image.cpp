/*
 * Loads images by name from a bundle, from raw bytes or from a file, and hands them out as shared
 * const images. Images found by name keep only their path, and pngData reads the file when asked.
 * pngData returns the bytes only when they begin with the PNG signature.
 */
#include "tarvik/platform/Image.h"

#include <fstream>
#include <iterator>

namespace tarvik::platform {

std::shared_ptr<const Image> Image::named(const std::string& name, const Bundle* bundle) {
  const Bundle& source = bundle ? *bundle : Bundle::main();
  for (const char* suffix : {"", "@2x", "@3x"}) {
    if (auto path = source.pathForResource(name + suffix, "png")) {
      auto image = std::make_shared<Image>();
      image->name = name;
      image->path = *path;
      return image;
    }
  }
  return nullptr;
}

std::shared_ptr<const Image> Image::withTemplateRendering() const {
  // This is a changed copy; the original shared image is left as it was.
  auto copy = std::make_shared<Image>(*this);
  copy->isTemplate = true;
  return copy;
}

std::shared_ptr<const Image> Image::fromData(std::string bytes, std::string name) {
  auto image = std::make_shared<Image>();
  image->name = std::move(name);
  image->data = std::make_shared<const std::string>(std::move(bytes));
  return image;
}

std::shared_ptr<const Image> Image::fromFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return nullptr;
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto image = std::make_shared<Image>();
  image->name = file.stem().string();
  image->path = file;
  image->data = std::make_shared<const std::string>(std::move(bytes));
  return image;
}

std::optional<std::string> Image::pngData() const {
  static const std::string kSignature("\x89PNG\r\n\x1a\n", 8);
  std::shared_ptr<const std::string> bytes = data;
  if (!bytes && !path.empty()) {
    if (auto loaded = fromFile(path)) bytes = loaded->data;
  }
  if (!bytes || bytes->compare(0, kSignature.size(), kSignature) != 0) return std::nullopt;
  return *bytes;
}

}  // namespace tarvik::platform
