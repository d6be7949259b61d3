#include "bar/item_images.h"

#include "bar/geometry.h"
#include "bar/item_list.h"

namespace {

constexpr std::uint32_t KeptAlpha = 200;

}  // namespace

ImageHandle IconToImage(IconHandle icon, int edge) {
  if (icon == NoIcon) return NoImage;
  ImageHandle image = CreateImage(edge, edge);
  PixelView pixels = ImagePixels(image);
  if (pixels.pixels) DrawIconInto(icon, pixels);
  return image;
}

void KeyOutTranslucent(ImageHandle image) {
  PixelView pixels = ImagePixels(image);
  for (int y = 0; y < pixels.height; ++y) {
    for (int x = 0; x < pixels.width; ++x) {
      if (pixels.At(x, y) >> 24 < KeptAlpha) pixels.At(x, y) = PixelFromColour(KeyColour);
    }
  }
}

ImageHandle ItemImage(IconHandle icon) {
  ImageHandle image = IconToImage(icon, IconSize());
  KeyOutTranslucent(image);
  return image;
}

IconHandle IconFromFile(const std::string& path) { return ShellFileIcon(path); }

void RenderItemImages() {
  ResetCursor();
  while (BarItem* item = NextItem()) {
    ImageHandle image = ItemImage(item->Icon);
    FreeImage(item->Image);
    item->Image = image;
  }
}
