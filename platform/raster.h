// The program's own drawing over 32-bit pixel views. Shapes are given by left,
// top, width and height and cover the columns left to left + width - 1 and the
// rows top to top + height - 1; whatever falls outside the view is clipped.
#pragma once

#include <cstdint>

#include "platform/pixels.h"

void FillRectangle(const PixelView& view, int left, int top, int width, int height, std::uint32_t pixel);

// A rectangle whose corners are quarter ellipses with the given radii (each cut
// to half its side); filled, or its one-pixel border.
void FillRoundRectangle(const PixelView& view, int left, int top, int width, int height, int radiusX, int radiusY,
                        std::uint32_t pixel);
void OutlineRoundRectangle(const PixelView& view, int left, int top, int width, int height, int radiusX,
                           int radiusY, std::uint32_t pixel);
// On a colour-keyed view, the key pixel stands for what shows through it.
struct KeyedBackdrop {
  std::uint32_t key = 0;
  std::uint32_t backdrop = 0;
};

// The border blended over what is there: each channel becomes
// (old * (255 - alpha) + new * alpha) / 255, rounded down. Where the view
// holds the key pixel, the backdrop is blended over instead; a result that
// equals the key pixel gets its lowest blue bit flipped, so that it stays
// visible.
void BlendOutlineRoundRectangle(const PixelView& view, int left, int top, int width, int height, int radiusX,
                                int radiusY, std::uint32_t pixel, int alpha, const KeyedBackdrop& keyed);

// A one-pixel line from one end to the other, both ends included.
void DrawLine(const PixelView& view, int x0, int y0, int x1, int y1, std::uint32_t pixel);

// An image with premultiplied alpha, as drawn icons are, laid over the view
// with its top-left corner at (left, top).
void DrawImage(const PixelView& view, const PixelView& image, int left, int top);
