/*
 * Keeps every image in one global map keyed by handle. Freeing erases the entry, after which that
 * handle reads as absent and gives an empty view.
 */
#include "platform/image.h"

#include <cstddef>

ImageState imageState;

void ResetImages() { imageState = ImageState{}; }

ImageHandle CreateImage(int width, int height) {
  if (width <= 0 || height <= 0) return NoImage;
  StoredImage image{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * static_cast<std::size_t>(height))};
  // Handles count up by pre-increment, so after ResetImages the first is 1, never NoImage, and a
  // freed handle is not handed out again.
  imageState.images.emplace(++imageState.lastHandle, std::move(image));
  return imageState.lastHandle;
}

bool ImageExists(ImageHandle image) { return imageState.images.contains(image); }

void FreeImage(ImageHandle image) { imageState.images.erase(image); }

PixelView ImagePixels(ImageHandle image) {
  auto found = imageState.images.find(image);
  if (found == imageState.images.end()) return {};
  return {found->second.pixels.data(), found->second.width, found->second.height};
}

int LiveImageCount() { return static_cast<int>(imageState.images.size()); }
