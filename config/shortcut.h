// The autostart shortcut's helper: a shell link file written through the
// shell's link object.
#pragma once

#include <string>

// Writes a shell link. An icon path "|" stands for the target itself, and an
// empty working directory for the target's folder. 1 when the link was handed
// to the shell for saving, 0 when the shell's link object failed.
int CreateShortcut(const std::string& target, const std::string& linkPath, const std::string& workingDirectory,
                   const std::string& arguments, int showCommand, const std::string& description, int hotkey,
                   const std::string& iconPath, int iconIndex);

// The folder part of a path: everything up to and including its last "\" or
// "/", with a leading quote mark skipped; a "|" ends the path.
std::string FolderOfPath(const std::string& path);
