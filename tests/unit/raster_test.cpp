// The rasterizer's shapes on small pixel buffers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/raster.h"

namespace {

struct Canvas {
  Canvas(int width, int height) : pixels(static_cast<size_t>(width * height), 0), view{pixels.data(), width, height} {}
  std::vector<std::uint32_t> pixels;
  PixelView view;

  std::string Rows() const {
    std::string rows;
    for (int y = 0; y < view.height; ++y) {
      for (int x = 0; x < view.width; ++x) rows += view.At(x, y) ? '#' : '.';
      rows += '\n';
    }
    return rows;
  }
};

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

TEST(RasterTest, RadiiAreCutToHalfTheSide) {
  Canvas wide(6, 4), capped(6, 4);
  FillRoundRectangle(wide.view, 0, 0, 6, 4, 50, 50, 1);
  FillRoundRectangle(capped.view, 0, 0, 6, 4, 3, 2, 1);
  EXPECT_EQ(wide.Rows(), capped.Rows());
}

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
  FillRectangle(canvas.view, 0, 0, 5, 5, 0xFFFF00FF);
  BlendOutlineRoundRectangle(canvas.view, 0, 0, 5, 5, 0, 0, 0xFF007500, 140);
  EXPECT_EQ(canvas.view.At(0, 2), 0xFF734073u);  // (255*115)/255, (117*140)/255, (255*115)/255
  EXPECT_EQ(canvas.view.At(2, 2), 0xFFFF00FFu);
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

TEST(RasterTest, ImagesBlendByTheirPremultipliedAlpha) {
  Canvas canvas(2, 1);
  FillRectangle(canvas.view, 0, 0, 2, 1, 0xFFFF00FF);
  std::vector<std::uint32_t> source = {0xFF102030, 0x80400000};  // opaque; half-covering dark red
  DrawImage(canvas.view, {source.data(), 2, 1}, 0, 0);
  EXPECT_EQ(canvas.view.At(0, 0), 0xFF102030u);
  EXPECT_EQ(canvas.view.At(1, 0), 0xFFBF007Fu);  // 0x40 + 255*127/255, 0, 0 + 255*127/255
}

}  // namespace
