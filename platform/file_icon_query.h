// What the bar asks the shell when it wants an entry's icon.
#pragma once

#include <cstdint>

// The SHGetFileInfo flags for an entry's icon and its index in the system
// image lists. An existing file is read, so that a type whose icon comes from
// each file (programs, icon files, shortcuts) shows that file's own icon;
// without a file there is nothing to read, and the name's type alone decides.
std::uint32_t FileIconFlags(bool fileExists);
