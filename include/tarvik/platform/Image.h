#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tarvik/platform/Bundle.h"
#include "tarvik/platform/Geometry.h"

namespace tarvik::platform {

// An image resource. Images are shared, never changed after loading.
struct Image {
  std::string name;
  std::filesystem::path path;  // empty for images made from data
  std::shared_ptr<const std::string> data;
  bool isTemplate = false;  // drawn in the tint colour of its view
  // Images drawn off screen (ImageRenderer): their size in points, scale, and what was drawn.
  Size size;
  double scale = 1;
  bool isOpaque = false;
  std::vector<std::string> drawing;

  // The PNG "<name>.png" of the bundle; with no bundle, of the host app's main bundle. Nothing when the
  // bundle holds no such image.
  [[nodiscard]] static std::shared_ptr<const Image> named(const std::string& name, const Bundle* bundle);
  [[nodiscard]] std::shared_ptr<const Image> withTemplateRendering() const;
  // An image made from bytes (a picked photo), or read from a file; nothing when the file cannot be read.
  [[nodiscard]] static std::shared_ptr<const Image> fromData(std::string bytes, std::string name = {});
  [[nodiscard]] static std::shared_ptr<const Image> fromFile(const std::filesystem::path& file);
  // The image's PNG form: its bytes when they are a PNG image (read from its file when it has one).
  // Nothing for any other format: this layer has no image encoder.
  [[nodiscard]] std::optional<std::string> pngData() const;
};

using ImagePtr = std::shared_ptr<const Image>;

}  // namespace tarvik::platform
