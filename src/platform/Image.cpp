#include "platform/Image.h"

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
  auto copy = std::make_shared<Image>(*this);
  copy->isTemplate = true;
  return copy;
}

}  // namespace tarvik::platform
