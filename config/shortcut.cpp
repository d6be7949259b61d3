/*
 * Writes a shell link for the autostart shortcut, filling in defaults: the target's folder for an
 * empty working directory, and the target itself for the icon "|". FolderOfPath finds that folder.
 */
#include "config/shortcut.h"

#include "platform/shell.h"
#include "platform/shell_link.h"

std::string FolderOfPath(const std::string& path) {
  const size_t start = path.starts_with('"') ? 1 : 0;
  size_t end = start;
  // Stops at a "|". end tracks the position just past the last separator. For example,
  // "\"C:\\Tools\\e.exe\"" gives "C:\\Tools\\", and a path without a separator gives "".
  for (size_t at = start; at < path.size() && path[at] != '|'; ++at) {
    if (path[at] == '\\' || path[at] == '/') end = at + 1;
  }
  return path.substr(start, end - start);
}

int CreateShortcut(const std::string& target, const std::string& linkPath, const std::string& workingDirectory,
                   const std::string& arguments, int showCommand, const std::string& description, int hotkey,
                   const std::string& iconPath, int iconIndex) {
  ShellLink link;
  link.target = target;
  link.arguments = arguments;
  link.workingDirectory = workingDirectory.empty() ? FolderOfPath(target) : workingDirectory;
  link.description = description;
  link.showCommand = showCommand;
  link.hotkey = hotkey;
  // Only the exact text "|" maps to the target; any other icon path passes through unchanged.
  link.iconPath = iconPath == "|" ? target : iconPath;
  link.iconIndex = iconIndex;
  return SaveShellLink(link, linkPath) ? 1 : 0;
}
