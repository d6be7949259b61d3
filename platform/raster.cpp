#include "platform/raster.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace {

// A rounded rectangle as a span per row: row y covers the columns from
// insets[y] to width - 1 - insets[y]. A pixel belongs to the shape when its
// centre lies inside the corner ellipse.
struct RoundShape {
  int width = 0;
  int height = 0;
  std::vector<int> insets;
};

int CornerInset(int row, int height, int radiusX, int radiusY) {
  int fromEdge = std::min(row, height - 1 - row);
  if (fromEdge >= radiusY) return 0;
  double dy = (radiusY - (fromEdge + 0.5)) / radiusY;
  double inset = radiusX - radiusX * std::sqrt(std::max(0.0, 1.0 - dy * dy));
  return static_cast<int>(std::ceil(inset - 0.5));
}

RoundShape MakeRoundShape(int width, int height, int radiusX, int radiusY) {
  RoundShape shape{std::max(width, 0), std::max(height, 0), {}};
  radiusX = std::clamp(radiusX, 0, shape.width / 2);
  radiusY = std::clamp(radiusY, 0, shape.height / 2);
  for (int y = 0; y < shape.height; ++y) {
    shape.insets.push_back(radiusX > 0 && radiusY > 0 ? CornerInset(y, shape.height, radiusX, radiusY) : 0);
  }
  return shape;
}

// The border is every pixel of the shape with a 4-neighbour outside it. In a
// row that is the run from the span's start up to where the rows above and
// below begin, the same run mirrored at the right, and the whole span in the
// first and last rows. Each pixel is plotted once, so that blending is exact.
void ForEachOutlinePixel(int left, int top, int width, int height, int radiusX, int radiusY,
                         const std::function<void(int x, int y)>& plot) {
  RoundShape shape = MakeRoundShape(width, height, radiusX, radiusY);
  for (int y = 0; y < shape.height; ++y) {
    int start = shape.insets[static_cast<size_t>(y)];
    int end = shape.width - 1 - start;
    int reach = end;
    if (y > 0 && y < shape.height - 1) {
      int above = shape.insets[static_cast<size_t>(y - 1)], below = shape.insets[static_cast<size_t>(y + 1)];
      reach = std::min(end, std::max({start, above - 1, below - 1}));
    }
    for (int x = start; x <= reach; ++x) plot(left + x, top + y);
    for (int x = std::max(shape.width - 1 - reach, reach + 1); x <= end; ++x) plot(left + x, top + y);
  }
}

std::uint32_t BlendChannels(std::uint32_t old, std::uint32_t pixel, int alpha) {
  std::uint32_t result = old & 0xFF000000u;
  for (int shift = 0; shift < 24; shift += 8) {
    std::uint32_t channel =
        (((old >> shift) & 0xFFu) * static_cast<std::uint32_t>(255 - alpha) +
         ((pixel >> shift) & 0xFFu) * static_cast<std::uint32_t>(alpha)) / 255u;
    result |= channel << shift;
  }
  return result;
}

std::uint32_t OverPremultiplied(std::uint32_t destination, std::uint32_t source) {
  std::uint32_t alpha = source >> 24;
  if (alpha == 255) return source;  // most icon pixels, once keyed out
  std::uint32_t result = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    std::uint32_t channel = ((source >> shift) & 0xFFu) + ((destination >> shift) & 0xFFu) * (255u - alpha) / 255u;
    result |= std::min(channel, 255u) << shift;
  }
  return result;
}

}  // namespace

void FillRectangle(const PixelView& view, int left, int top, int width, int height, std::uint32_t pixel) {
  int right = std::min(left + width, view.width);
  int bottom = std::min(top + height, view.height);
  for (int y = std::max(top, 0); y < bottom; ++y) {
    for (int x = std::max(left, 0); x < right; ++x) view.At(x, y) = pixel;
  }
}

void FillRoundRectangle(const PixelView& view, int left, int top, int width, int height, int radiusX, int radiusY,
                        std::uint32_t pixel) {
  RoundShape shape = MakeRoundShape(width, height, radiusX, radiusY);
  for (int y = 0; y < shape.height; ++y) {
    int inset = shape.insets[static_cast<size_t>(y)];
    FillRectangle(view, left + inset, top + y, shape.width - 2 * inset, 1, pixel);
  }
}

void OutlineRoundRectangle(const PixelView& view, int left, int top, int width, int height, int radiusX,
                           int radiusY, std::uint32_t pixel) {
  ForEachOutlinePixel(left, top, width, height, radiusX, radiusY, [&](int x, int y) {
    if (view.Contains(x, y)) view.At(x, y) = pixel;
  });
}

void BlendOutlineRoundRectangle(const PixelView& view, int left, int top, int width, int height, int radiusX,
                                int radiusY, std::uint32_t pixel, int alpha, const KeyedBackdrop& keyed) {
  ForEachOutlinePixel(left, top, width, height, radiusX, radiusY, [&](int x, int y) {
    if (!view.Contains(x, y)) return;
    std::uint32_t& target = view.At(x, y);
    target = BlendChannels(target == keyed.key ? keyed.backdrop : target, pixel, alpha);
    if (target == keyed.key) target ^= 1u;
  });
}

void DrawLine(const PixelView& view, int x0, int y0, int x1, int y1, std::uint32_t pixel) {
  int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
  int stepX = x0 < x1 ? 1 : -1, stepY = y0 < y1 ? 1 : -1;
  int error = dx + dy;
  while (true) {
    if (view.Contains(x0, y0)) view.At(x0, y0) = pixel;
    if (x0 == x1 && y0 == y1) return;
    int doubled = 2 * error;
    if (doubled >= dy) {
      error += dy;
      x0 += stepX;
    }
    if (doubled <= dx) {
      error += dx;
      y0 += stepY;
    }
  }
}

void DrawImage(const PixelView& view, const PixelView& image, int left, int top) {
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (view.Contains(left + x, top + y)) {
        view.At(left + x, top + y) = OverPremultiplied(view.At(left + x, top + y), image.At(x, y));
      }
    }
  }
}
