// Turning an entry's icon into the image that IconCanvas shows.
#pragma once

#include <string>

#include "platform/image.h"
#include "platform/shell.h"

// A new edge x edge image with the icon drawn into it; NoImage for no icon.
ImageHandle IconToImage(IconHandle icon, int edge);

// The image an item shows for its icon: drawn at the current icon size and
// keyed out; NoImage for no icon.
ImageHandle ItemImage(IconHandle icon);

// IconWindow is keyed, not blended: every pixel with an alpha below 200
// becomes opaque KeyColour, the others stay as they are.
void KeyOutTranslucent(ImageHandle image);

// The shell's icon for the path, at least the largest icon size at the
// display's DPI where the shell has one that large.
IconHandle IconFromFile(const std::string& path);
// What IconFromFile asks the shell: the name, and the edge.
std::string NameForShell(const std::string& path);
int ShellIconEdge();

// Looks up every entry's icon again, for a changed display scale; folders
// keep the shared folder icon.
void ReloadItemIcons();

// Rebuilds every item's image at the current icon size.
void RenderItemImages();
