#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tarvik/platform/Color.h"
#include "tarvik/platform/Geometry.h"
#include "tarvik/platform/Image.h"

namespace tarvik::platform {

enum class LineCap { butt, round, square };

// Off-screen drawing into an image. There are no pixels: the image keeps its size, scale and the list of
// what was drawn on it, one line per operation, so that the drawing can be checked.
class ImageRenderer {
 public:
  class Context {
   public:
    void fill(Rect rect, Color color);
    void strokeLine(Point from, Point to, double width, const std::vector<double>& dashPattern, LineCap cap,
                    Color color);

   private:
    friend class ImageRenderer;
    std::vector<std::string> operations_;
  };

  ImageRenderer(Size size, double scale, bool opaque) : size_(size), scale_(scale), opaque_(opaque) {}

  [[nodiscard]] ImagePtr image(const std::function<void(Context&)>& draw) const;

 private:
  Size size_;
  double scale_;
  bool opaque_;
};

}  // namespace tarvik::platform
