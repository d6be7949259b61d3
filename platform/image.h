// Images: 32-bit pixel buffers with alpha, addressed by handles that the
// program creates and frees, as it does on both platforms.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "platform/pixels.h"

using ImageHandle = int;
constexpr ImageHandle NoImage = 0;

struct StoredImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
};

struct ImageState {
  std::map<ImageHandle, StoredImage> images;
  ImageHandle lastHandle = NoImage;
};

extern ImageState imageState;
void ResetImages();

// A new image whose pixels are all 0 (transparent black); NoImage when the
// size is not positive.
ImageHandle CreateImage(int width, int height);
bool ImageExists(ImageHandle image);
void FreeImage(ImageHandle image);
// The image's pixels for drawing; an empty view when it does not exist.
PixelView ImagePixels(ImageHandle image);
int LiveImageCount();
