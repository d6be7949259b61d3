// The grey folder picture that stands for every folder entry: an icon file
// inside the program, turned into one shared icon at start-up.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/shell.h"

extern const std::uint8_t FolderIconData[];
extern const std::size_t FolderIconDataSize;

struct IconFileImage {
  int width = 0;
  int height = 0;
  int bitCount = 0;
  std::size_t offset = 0;
  std::size_t size = 0;
};

// The image an icon is made from: among the entries as large as the first,
// the first with the greatest bit count. False when the file is malformed.
bool ChooseIconFileImage(const std::uint8_t* data, std::size_t size, IconFileImage& chosen);

struct FolderIconState {
  IconHandle icon = NoIcon;
};

extern FolderIconState folderIconState;
void ResetFolderIcon();

void DecodeFolderIcon();
