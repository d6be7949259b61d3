// The rasterizer's shapes on small pixel buffers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/raster.h"

namespace {

// A zeroed pixel buffer with a view over it. The view holds pixels.data(), so pixels must be
// declared first, and a copy of a Canvas would still point at the original buffer.
struct Canvas {
  Canvas(int width, int height) : pixels(static_cast<size_t>(width * height), 0), view{pixels.data(), width, height} {}
  std::vector<std::uint32_t> pixels;
  PixelView view;

  // Draws each row as '#' for any non-zero pixel and '.' for zero, one text line per row, so
  // shapes can be compared exactly.
  std::string Rows() const {
    std::string rows;
    for (int y = 0; y < view.height; ++y) {
      for (int x = 0; x < view.width; ++x) rows += view.At(x, y) ? '#' : '.';
      rows += '\n';
    }
    return rows;
  }
};

// A 7x5 rectangle at (1,1) with radius 2: each corner loses one pixel, and the outline is the ring
// of the fill's border pixels.
TEST(RasterTest, RoundRectangleFillAndOutline) {
  Canvas filled(9, 7), outlined(9, 7);
  FillRoundRectangle(filled.view, 1, 1, 7, 5, 2, 2, 1);
  OutlineRoundRectangle(outlined.view, 1, 1, 7, 5, 2, 2, 1);
  EXPECT_EQ(filled.Rows(),
            ".........\n"
            "..#####..\n"
            ".#######.\n"
            ".#######.\n"
            ".#######.\n"
            "..#####..\n"
            ".........\n");
  EXPECT_EQ(outlined.Rows(),
            ".........\n"
            "..#####..\n"
            ".#.....#.\n"
            ".#.....#.\n"
            ".#.....#.\n"
            "..#####..\n"
            ".........\n");
}

// Radii of 50 are cut to half of the 6x4 rectangle's sides, which is 3 and 2, so both fills must
// match.
TEST(RasterTest, RadiiAreCutToHalfTheSide) {
  Canvas wide(6, 4), capped(6, 4);
  FillRoundRectangle(wide.view, 0, 0, 6, 4, 50, 50, 1);
  FillRoundRectangle(capped.view, 0, 0, 6, 4, 3, 2, 1);
  EXPECT_EQ(wide.Rows(), capped.Rows());
}

// Zero radii give square corners. Starting at x = -1, the left column falls off the canvas and is
// clipped, not wrapped, leaving the top, bottom and right edges.
TEST(RasterTest, ZeroRadiiGiveAPlainRectangleAndShapesClip) {
  Canvas canvas(4, 3);
  OutlineRoundRectangle(canvas.view, -1, 0, 4, 3, 0, 0, 1);
  EXPECT_EQ(canvas.Rows(),
            "###.\n"
            "..#.\n"
            "###.\n");
}

TEST(RasterTest, BlendedOutlineMixesEachChannel) {
  Canvas canvas(5, 5);
  FillRectangle(canvas.view, 0, 0, 5, 5, 0xFF102030);
  // The pixel drawn is not the key colour, so the backdrop pair plays no part here. The interior
  // at (2,2) shows that only the border ring changes.
  BlendOutlineRoundRectangle(canvas.view, 0, 0, 5, 5, 0, 0, 0xFF007500, 140, {0xFFFF00FF, 0xFFCDCDCD});
  EXPECT_EQ(canvas.view.At(0, 2), 0xFF074E15u);  // (16*115)/255, (32*115+117*140)/255, (48*115)/255
  EXPECT_EQ(canvas.view.At(2, 2), 0xFF102030u);
}

// A keyed-out pixel shows the plate on screen, so the mark is blended over the
// plate's colour there; a result equal to the key must not vanish.
TEST(RasterTest, BlendedOutlineTakesTheBackdropWhereTheKeyIs) {
  const struct {
    const char* name;
    std::uint32_t pixel, backdrop, expected;
  } cases[] = {
      {"green over grey", 0xFF007500, 0xFFCDCDCD, 0xFF5C9C5Cu},  // (205*115)/255, (205*115+117*140)/255
      {"green over black", 0xFF007500, 0xFF000000, 0xFF004000u},
      {"key over key stays visible", 0xFFFF00FF, 0xFFFF00FF, 0xFFFF00FEu},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Canvas canvas(5, 5);
    FillRectangle(canvas.view, 0, 0, 5, 5, 0xFFFF00FF);
    // The canvas is all key colour, so the mark blends over the backdrop instead. In the
    // key-over-key case the plain result would be the key itself, and it comes out as 0xFF00FE so
    // that it stays visible.
    BlendOutlineRoundRectangle(canvas.view, 0, 0, 5, 5, 0, 0, c.pixel, 140, {0xFFFF00FF, c.backdrop});
    EXPECT_EQ(canvas.view.At(0, 2), c.expected);
    EXPECT_EQ(canvas.view.At(2, 2), 0xFFFF00FFu);
  }
}

TEST(RasterTest, LinesIncludeBothEnds) {
  Canvas canvas(5, 3);
  DrawLine(canvas.view, 1, 1, 3, 1, 1);
  DrawLine(canvas.view, 4, 0, 4, 2, 1);
  EXPECT_EQ(canvas.Rows(),
            "....#\n"
            ".####\n"
            "....#\n");
}

// Source pixels are premultiplied, so each channel is the source plus the destination times (255 -
// alpha) / 255. Alpha 0x80 keeps 127/255 of the magenta behind it.
TEST(RasterTest, ImagesBlendByTheirPremultipliedAlpha) {
  Canvas canvas(2, 1);
  FillRectangle(canvas.view, 0, 0, 2, 1, 0xFFFF00FF);
  std::vector<std::uint32_t> source = {0xFF102030, 0x80400000};  // opaque; half-covering dark red
  DrawImage(canvas.view, {source.data(), 2, 1}, 0, 0);
  EXPECT_EQ(canvas.view.At(0, 0), 0xFF102030u);
  EXPECT_EQ(canvas.view.At(1, 0), 0xFFBF007Fu);  // 0x40 + 255*127/255, 0, 0 + 255*127/255
}

}  // namespace

namespace {

// The outline is exactly the pixels of the filled shape that have a
// 4-neighbour outside it, each drawn once.
TEST(RasterTest, OutlineIsTheFourNeighbourBorderOfTheFill) {
  // The sweep covers every size up to 18x14 with radii up to 13, which is more than half of the
  // small sides, so the radius cut is tested too. Each canvas keeps a one-pixel empty frame, so
  // neighbour checks at the shape's edge read zero.
  for (int width = 1; width <= 18; ++width) {
    for (int height = 1; height <= 14; ++height) {
      for (int radius : {0, 1, 2, 4, 7, 13}) {
        Canvas filled(width + 2, height + 2), outlined(width + 2, height + 2), blended(width + 2, height + 2);
        FillRoundRectangle(filled.view, 1, 1, width, height, radius, radius, 1);
        OutlineRoundRectangle(outlined.view, 1, 1, width, height, radius, radius, 1);
        BlendOutlineRoundRectangle(blended.view, 1, 1, width, height, radius, radius, 0xFF0000FFu, 128,
                                   {0xFFFF00FFu, 0});
        for (int y = 1; y <= height; ++y) {
          for (int x = 1; x <= width; ++x) {
            auto in = [&](int px, int py) { return filled.view.At(px, py) != 0; };
            // A pixel is on the border when it is in the fill and at least one of its four
            // neighbours is not.
            bool border = in(x, y) && (!in(x - 1, y) || !in(x + 1, y) || !in(x, y - 1) || !in(x, y + 1));
            // ASSERT stops at the first wrong pixel, so one fault gives one message out of the
            // thousands of checks.
            ASSERT_EQ(outlined.view.At(x, y) != 0, border)
                << width << "x" << height << " radius " << radius << " at " << x << "," << y;
            // Blue 255 at alpha 128 over black gives 128 once, 191 if blended twice.
            ASSERT_EQ(blended.view.At(x, y), border ? 128u : 0u) << width << "x" << height << " radius " << radius;
          }
        }
      }
    }
  }
}

}  // namespace
