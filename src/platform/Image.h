#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/Bundle.h"

namespace tarvik::platform {

// An image resource. Images are shared, never changed after loading.
struct Image {
  std::string name;
  std::filesystem::path path;  // empty for images made from data
  std::shared_ptr<const std::string> data;
  bool isTemplate = false;  // drawn in the tint colour of its view

  // The PNG "<name>.png" of the bundle; with no bundle, of the host app's main bundle. Nothing when the
  // bundle holds no such image.
  [[nodiscard]] static std::shared_ptr<const Image> named(const std::string& name, const Bundle* bundle);
  [[nodiscard]] std::shared_ptr<const Image> withTemplateRendering() const;
};

using ImagePtr = std::shared_ptr<const Image>;

}  // namespace tarvik::platform
