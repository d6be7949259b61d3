// The parts of a path that drop, paint, the balloon and the item images read.
#pragma once

#include <string>

// The text after the last backslash or slash; all of it when it has none.
std::string FilePart(const std::string& path);
std::u16string FilePart(const std::u16string& path);
// The file part's last "." and what follows; empty when it has no ".".
std::string FileExtension(const std::string& path);
// True when the last component's extension is "LNK" in any letter case.
bool IsShortcutName(const std::string& path);
