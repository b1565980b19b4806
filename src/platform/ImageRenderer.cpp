/*
 * Records drawing as text instead of pixels. A Context turns each fill or stroke call into one
 * readable line and appends it in call order. image runs a caller's drawing function on a fresh
 * Context, then packs those lines into a new shared Image along with the renderer's size, scale
 * and opacity.
 */
#include "tarvik/platform/ImageRenderer.h"

#include <sstream>

namespace tarvik::platform {
namespace {

std::string text(Color color) {
  std::ostringstream out;
  // Channels are printed as stored, so red 1, green 0, blue 0 and alpha 0.5 give
  // "rgba(1,0,0,0.5)".
  out << "rgba(" << color.red << "," << color.green << "," << color.blue << "," << color.alpha << ")";
  return out.str();
}

}  // namespace

void ImageRenderer::Context::fill(Rect rect, Color color) {
  std::ostringstream out;
  // The rect is written as origin, width and height, not as two corners.
  out << "fill " << rect.origin.x << "," << rect.origin.y << "," << rect.width() << "," << rect.height()
      << " " << text(color);
  operations_.push_back(out.str());
}

void ImageRenderer::Context::strokeLine(Point from, Point to, double width,
                                        const std::vector<double>& dashPattern, LineCap cap, Color color) {
  std::ostringstream out;
  out << "stroke " << from.x << "," << from.y << " to " << to.x << "," << to.y << " width " << width
      << " dash [";
  // Dash lengths are comma separated with no leading comma, and an empty pattern prints "[]".
  for (std::size_t i = 0; i < dashPattern.size(); ++i) out << (i ? "," : "") << dashPattern[i];
  out << "] cap "
      << (cap == LineCap::square  ? "square"
          : cap == LineCap::round ? "round"
                                  : "butt")
      << " " << text(color);
  operations_.push_back(out.str());
}

ImagePtr ImageRenderer::image(const std::function<void(Context&)>& draw) const {
  Context context;
  // An empty function still yields an image, with no drawing lines.
  if (draw) draw(context);
  auto made = std::make_shared<Image>();
  made->size = size_;
  made->scale = scale_;
  made->isOpaque = opaque_;
  made->drawing = std::move(context.operations_);
  return made;
}

}  // namespace tarvik::platform
