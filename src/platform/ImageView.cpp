/*
 * Tints only template images, and describes the view by its image's name, "image" when unnamed, or
 * "no image".
 */
#include "tarvik/platform/ImageView.h"

namespace tarvik::platform {

std::optional<Color> ImageView::renderingColor() const {
  if (!image || !image->isTemplate) return std::nullopt;
  return tintColor;
}

std::string ImageView::describeState() const {
  if (!image) return "no image";
  return image->name.empty() ? std::string("image") : image->name;
}

}  // namespace tarvik::platform
