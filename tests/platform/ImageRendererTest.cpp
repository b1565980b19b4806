/*
 * Checks that ImageRenderer keeps the size, scale, opacity and recorded drawing steps of an image
 * drawn off screen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tarvik/platform/ImageRenderer.h"

namespace tarvik::platform {
namespace {

TEST(ImageRendererTest, AnImageDrawnOffScreenKeepsItsSizeScaleAndDrawing) {
  // A 300 x 2 image at scale 2; the false is the value later read back as isOpaque.
  const ImageRenderer renderer(Size{300, 2}, 2, false);
  const Color grey{198.0 / 255, 198.0 / 255, 198.0 / 255, 1};
  auto image = renderer.image([&](ImageRenderer::Context& context) {
    context.fill(Rect(0, 0, 300, 2), Color::white());
    context.strokeLine(Point{0, 0}, Point{300, 0}, 2, {0.001, 4}, LineCap::square, grey);
  });
  ASSERT_TRUE(image);
  EXPECT_EQ(image->size, (Size{300, 2}));
  EXPECT_EQ(image->scale, 2);
  EXPECT_FALSE(image->isOpaque);
  ASSERT_EQ(image->drawing.size(), 2u);
  // Colours are recorded with components from 0 to 1, so white reads rgba(1,1,1,1).
  EXPECT_EQ(image->drawing[0], "fill 0,0,300,2 rgba(1,1,1,1)");
  // rfind at position 0 checks only that the step starts with this text, so the colour after the
  // cap is not compared.
  EXPECT_EQ(image->drawing[1].rfind("stroke 0,0 to 300,0 width 2 dash [0.001,4] cap square", 0), 0u);
}

}  // namespace
}  // namespace tarvik::platform
