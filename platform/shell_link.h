// Shell links (.lnk files): writing one, and resolving one to its target.
#pragma once

#include <string>

// The file-system path of the link's target in the ANSI code page, through
// the shell link object without any dialog (SLR_NO_UI). The empty text when
// the target has no file-system path; the link's own path when the link cannot
// be loaded or resolved, or when its target may not fit the shell's answer of
// MAX_PATH - 1 characters, or when the program cannot hold the target's name,
// so that an entry made from it still opens it.
std::string ResolveShortcut(const std::string& linkPath);

// What a shell link file holds.
struct ShellLink {
  std::string target;
  std::string arguments;
  std::string workingDirectory;
  std::string description;
  int showCommand = 0;
  int hotkey = 0;
  std::string iconPath;
  int iconIndex = 0;
};

// Writes the link file through the shell's link object (IShellLinkW, then
// IPersistFile::Save), with the texts converted from the ANSI code page. True
// when the link was handed to the shell for saving, whatever the save gave;
// false when the link object or its IPersistFile could not be had.
bool SaveShellLink(const ShellLink& link, const std::string& linkPath);
