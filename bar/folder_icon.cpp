// An icon file starts with a 6-byte header (0, type 1, count) and a 16-byte
// directory entry per image: width, height (0 meaning 256), colours, reserved,
// planes, bit count, the image's size and its offset, all little-endian.
#include "bar/folder_icon.h"

FolderIconState folderIconState;

void ResetFolderIcon() { folderIconState = FolderIconState{}; }

namespace {

constexpr std::size_t HeaderSize = 6;
constexpr std::size_t EntrySize = 16;

std::uint32_t ReadLittleEndian(const std::uint8_t* at, int bytes) {
  std::uint32_t value = 0;
  for (int i = bytes - 1; i >= 0; --i) value = value << 8 | at[i];
  return value;
}

IconFileImage ReadEntry(const std::uint8_t* entry) {
  IconFileImage image;
  image.width = entry[0] ? entry[0] : 256;
  image.height = entry[1] ? entry[1] : 256;
  image.bitCount = static_cast<int>(ReadLittleEndian(entry + 6, 2));
  image.size = ReadLittleEndian(entry + 8, 4);
  image.offset = ReadLittleEndian(entry + 12, 4);
  return image;
}

}  // namespace

bool ChooseIconFileImage(const std::uint8_t* data, std::size_t size, IconFileImage& chosen) {
  if (size < HeaderSize || ReadLittleEndian(data + 2, 2) != 1) return false;
  std::size_t count = ReadLittleEndian(data + 4, 2);
  if (count == 0 || size < HeaderSize + count * EntrySize) return false;
  chosen = ReadEntry(data + HeaderSize);
  for (std::size_t i = 1; i < count; ++i) {
    IconFileImage image = ReadEntry(data + HeaderSize + i * EntrySize);
    bool sameSize = image.width == chosen.width && image.height == chosen.height;
    if (sameSize && image.bitCount > chosen.bitCount) chosen = image;
  }
  return chosen.offset <= size && chosen.size <= size - chosen.offset;
}

void DecodeFolderIcon() {
  IconFileImage image;
  if (!ChooseIconFileImage(FolderIconData, FolderIconDataSize, image)) return;
  folderIconState.icon = IconFromImageData(FolderIconData + image.offset, image.size, image.width, image.height);
}
