// A view of 32-bit pixels, top-down, each 0xAARRGGBB in memory order B, G, R,
// A, as a 32-bit DIB section stores them. The rasterizer draws through it on
// both platforms.
#pragma once

#include <cstdint>

struct PixelView {
  std::uint32_t* pixels = nullptr;
  int width = 0;
  int height = 0;

  std::uint32_t& At(int x, int y) const { return pixels[y * width + x]; }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
};

// A colour as the settings store it (0x00BBGGRR, red in the low byte) as an
// opaque pixel.
constexpr std::uint32_t PixelFromColour(std::uint32_t colour) {
  return 0xFF000000u | ((colour & 0xFFu) << 16) | (colour & 0xFF00u) | ((colour >> 16) & 0xFFu);
}

// The colour (0x00BBGGRR) of a pixel, its alpha dropped.
constexpr std::uint32_t ColourFromPixel(std::uint32_t pixel) {
  return ((pixel >> 16) & 0xFFu) | (pixel & 0xFF00u) | ((pixel & 0xFFu) << 16);
}
