// The folder picture built into the program: its icon file's layout, and the
// image the shared icon is made from.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bar/folder_icon.h"
#include "platform/sim/sim.h"

namespace {

// Builds an unsigned value from `bytes` bytes stored least significant first, by walking from the
// last byte back to the first; for example {0x20, 0x00} with 2 bytes gives 32.
std::uint32_t Read(const std::uint8_t* at, int bytes) {
  std::uint32_t value = 0;
  for (int i = bytes - 1; i >= 0; --i) value = value << 8 | at[i];
  return value;
}

// The 6-byte header holds reserved 0, type 1 and a count of 8. It is followed by eight 16-byte
// directory entries. The images sit back to back after those 6 + 8 * 16 = 134 bytes, in the order
// of `sizes`.
TEST(FolderIconTest, FileHoldsEightThirtyTwoBitImagesWithMasks) {
  const int sizes[] = {128, 96, 72, 64, 48, 32, 24, 16};
  ASSERT_EQ(FolderIconDataSize, 161862u);
  const std::uint8_t* data = FolderIconData;
  EXPECT_EQ(Read(data, 2), 0u);
  EXPECT_EQ(Read(data + 2, 2), 1u);  // an icon
  ASSERT_EQ(Read(data + 4, 2), 8u);
  std::size_t expectedOffset = 6 + 8 * 16;
  for (int i = 0; i < 8; ++i) {
    const std::uint8_t* entry = data + 6 + 16 * i;
    std::uint32_t size = static_cast<std::uint32_t>(sizes[i]);
    // Each mask row is 1 bit per pixel, padded to whole 32-bit words: 24 px gives (24 + 31) / 32 =
    // 1 word, so 4 bytes * 24 rows = 96; 128 px gives 16 bytes * 128 = 2048.
    std::uint32_t maskBytes = (size + 31) / 32 * 4 * size;
    EXPECT_EQ(entry[0], size) << i;
    EXPECT_EQ(entry[1], size) << i;
    EXPECT_EQ(Read(entry + 6, 2), 32u) << i;
    // The image size is a 40-byte header plus 4 bytes per pixel plus the mask; for 128 px that is
    // 40 + 65536 + 2048 = 67624.
    EXPECT_EQ(Read(entry + 8, 4), 40 + size * size * 4 + maskBytes) << i;
    EXPECT_EQ(Read(entry + 12, 4), expectedOffset) << i;
    const std::uint8_t* header = data + expectedOffset;
    EXPECT_EQ(Read(header, 4), 40u) << i;
    EXPECT_EQ(Read(header + 4, 4), size) << i;
    EXPECT_EQ(Read(header + 8, 4), 2 * size) << i;  // colour rows and mask rows
    EXPECT_EQ(Read(header + 14, 2), 32u) << i;
    // Advancing by this entry's size makes the next entry's offset directly follow this image, and
    // the final check proves no bytes trail the last one.
    expectedOffset += Read(entry + 8, 4);
  }
  EXPECT_EQ(expectedOffset, FolderIconDataSize);
}

TEST(FolderIconTest, ChoosesTheFirstEntrysSizeWithTheMostBits) {
  IconFileImage chosen;
  ASSERT_TRUE(ChooseIconFileImage(FolderIconData, FolderIconDataSize, chosen));
  EXPECT_EQ(chosen.width, 128);
  EXPECT_EQ(chosen.offset, 6u + 8 * 16);

  // A made-up directory: 16 px at 8 bits, 32 px at 32 bits, 16 px at 32 bits.
  std::vector<std::uint8_t> file = {0, 0, 1, 0, 3, 0};
  auto entry = [&](int size, int bits, int offset) {
    // Entry layout: width, height, colour count, reserved, planes 1, bit count, size 4 as a 32-bit
    // little-endian value, offset.
    std::vector<std::uint8_t> bytes = {static_cast<std::uint8_t>(size), static_cast<std::uint8_t>(size), 0, 0, 1, 0,
                                       static_cast<std::uint8_t>(bits), 0, 4, 0, 0, 0,
                                       static_cast<std::uint8_t>(offset), 0, 0, 0};
    file.insert(file.end(), bytes.begin(), bytes.end());
  };
  entry(16, 8, 54);
  entry(32, 32, 58);
  entry(16, 32, 62);
  // Zero-filled image bytes end exactly at byte 66, so the last claimed image (62 + 4) fits.
  file.resize(66);
  ASSERT_TRUE(ChooseIconFileImage(file.data(), file.size(), chosen));
  EXPECT_EQ(chosen.width, 16);
  EXPECT_EQ(chosen.bitCount, 32);
  EXPECT_EQ(chosen.offset, 62u);
}

TEST(FolderIconTest, MalformedFilesAreRefused) {
  IconFileImage chosen;
  // In the cut-short directory, the count is 2 but only one 16-byte entry follows. In the last
  // file, the single entry claims 255 bytes at offset 22 of a 22-byte file.
  const std::vector<std::vector<std::uint8_t>> files = {
      {},
      {0, 0, 2, 0, 1, 0},  // a cursor file
      {0, 0, 1, 0, 0, 0},  // no images
      {0, 0, 1, 0, 2, 0, 16, 16, 0, 0, 1, 0, 32, 0, 4, 0, 0, 0, 22, 0, 0, 0},  // a directory cut short
      {0, 0, 1, 0, 1, 0, 16, 16, 0, 0, 1, 0, 32, 0, 255, 0, 0, 0, 22, 0, 0, 0},  // an image past the end
  };
  for (const auto& file : files) EXPECT_FALSE(ChooseIconFileImage(file.data(), file.size(), chosen)) << file.size();
}

// SimReset and ResetFolderIcon come first, so the icon is decoded afresh rather than taken from an
// earlier test.
TEST(FolderIconTest, DecodedPictureIsGreyInTheMiddleAndClearInTheCorner) {
  SimReset();
  ResetFolderIcon();
  DecodeFolderIcon();
  ASSERT_NE(folderIconState.icon, NoIcon);
  const SimIcon& icon = Sim().icons.at(folderIconState.icon);
  EXPECT_EQ(icon.width, 128);
  // Index 64 * 128 + 64 is the centre pixel of the 128-wide image; the top byte is alpha, so 255
  // there and 0 at the corner pixel 0.
  std::uint32_t middle = icon.pixels[64 * 128 + 64];
  EXPECT_EQ(middle >> 24, 255u);
  EXPECT_EQ(middle & 0xFF, (middle >> 8) & 0xFF);  // grey: blue equals green
  EXPECT_EQ(icon.pixels[0] >> 24, 0u);
}

}  // namespace
