// Shell services: file icons, drawing an icon, folders, the process list and
// upper-casing in the ANSI code page.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/pixels.h"

using IconHandle = std::intptr_t;
constexpr IconHandle NoIcon = 0;

// The shell's icon for a path (SHGetFileInfoA with FileIconFlags): for an
// existing file the icon the shell shows for that file, its own where its
// type takes the icon from each file; for a missing one the icon of its type.
// At least edge pixels wide where the shell has one that large: its large
// icon when that is wide enough, otherwise the smallest of its extra-large
// and jumbo images that is, or the largest it has. NoIcon when it gave none.
// Holds no state, so that any thread may ask.
IconHandle ShellFileIcon(const std::string& path, int edge);

// Gives back an icon that ShellFileIcon or IconFromImageData made
// (DestroyIcon); NoIcon does nothing.
void FreeIcon(IconHandle icon);

// An icon made from one 32-bit image of an icon file (CreateIconFromResourceEx).
IconHandle IconFromImageData(const std::uint8_t* data, std::size_t size, int width, int height);

// Draws the icon at (0, 0) scaled to the view's size, writing all four
// channels (DrawIconEx, DI_NORMAL). False when it could not be drawn.
bool DrawIconInto(IconHandle icon, const PixelView& view);

// True for an existing folder and for a drive root; trailing backslashes of
// the path are ignored.
bool IsFolder(const std::string& path);

// The executable names of all running processes, as one snapshot gives them.
std::vector<std::string> RunningProcessNames();

// The text's length in characters of the ANSI code page, as MAX_PATH counts
// them (UTF-16 units): fewer than its bytes under a double-byte or UTF-8 code
// page.
std::size_t CharacterCount(const std::string& text);

// The text of the ANSI code page in UTF-16.
std::u16string AnsiTextUtf16(const std::string& text);

// Upper case in the ANSI code page (CharUpperA).
std::string UpperCaseAnsi(std::string text);

// The path of a shell special folder (a CSIDL value) with "\" behind it;
// empty when the system has no path for it that the program can hold.
std::string SpecialFolderPath(int folder);

// The full path of the program's own executable file; empty when the
// program cannot hold its name.
std::string ModuleFilePath();
