#include "bar/item_images.h"

#include "bar/folder_icon.h"
#include "bar/geometry.h"
#include "bar/item_list.h"
#include "bar/scale.h"
#include "platform/path_parts.h"
#include "platform/windows_values.h"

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

// The shell's buffers hold MAX_PATH characters: a longer path would be cut,
// and its cut end could show another type. It is asked about a short name
// with the same extension instead, a name without a file, whose type alone
// decides the icon; with no extension when the extension alone is too long.
std::string NameForShell(const std::string& path) {
  if (CharacterCount(path) < MaxPath) return path;
  const std::string extension = FileExtension(path);
  return CharacterCount(extension) + 1 < MaxPath ? "a" + extension : "a";
}

int ShellIconEdge() { return Scaled(LargestIconSize); }

IconHandle IconFromFile(const std::string& path) { return ShellFileIcon(NameForShell(path), ShellIconEdge()); }

void ReloadItemIcons() {
  ResetCursor();
  while (BarItem* item = NextItem()) {
    if (item->Icon == folderIconState.icon) continue;
    FreeIcon(item->Icon);
    item->Icon = IconFromFile(item->Path);
    // The image was drawn from the icon just given back: the next rendering
    // draws it from the new one, even at the same size.
    FreeImage(item->Image);
    item->Image = NoImage;
  }
}

// An image already at the icon size was drawn from the item's own icon at
// that size, so drawing it again would give the same pixels: at start-up
// every image is made twice otherwise, once as the entry is read.
void RenderItemImages() {
  ResetCursor();
  while (BarItem* item = NextItem()) {
    if (ImagePixels(item->Image).width == IconSize()) continue;
    ImageHandle image = ItemImage(item->Icon);
    FreeImage(item->Image);
    item->Image = image;
  }
}
