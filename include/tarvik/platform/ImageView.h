#pragma once

#include "tarvik/platform/Image.h"
#include "tarvik/platform/View.h"

namespace tarvik::platform {

// Shows an image; a template image is drawn in the view's tint colour instead of its own colours.
class ImageView : public View {
 public:
  using View::View;

  ImagePtr image;

  // The colour a template image is drawn in: the tint colour, or nothing for an image drawn as it is.
  [[nodiscard]] std::optional<Color> renderingColor() const;

  [[nodiscard]] std::string kindName() const override { return "ImageView"; }
  [[nodiscard]] std::string describeState() const override;
};

}  // namespace tarvik::platform
