// Shell links (.lnk files): writing one, and resolving one to its target.
#pragma once

#include <string>

// A shell link as this process reads it after resolving it. A folder or icon
// path that the program cannot hold is "?", which names no file.
struct ShortcutReading {
  bool resolved = false;  // loaded, and its target found within the time allowed
  // The target's file-system path in the ANSI code page: empty when the target
  // has none (an ID list alone: Store apps, shell folders), when it may not fit
  // the shell's answer of MAX_PATH - 1 characters, or when the program cannot
  // hold its name.
  std::string target;
  bool hasArguments = false;
  std::string workingDirectory;
  std::string iconPath;  // empty when the link names no icon
  int iconIndex = 0;
  int showCommand = 0;
  bool runAsAdministrator = false;
  bool advertised = false;  // an installer's shortcut that names no program file
  // A 32-bit process on 64-bit Windows reads another target than the 64-bit
  // shell would start (ShellMayStartAnotherFile).
  bool otherTargetForTheShell = false;
};

// Loads the link and resolves it without any dialog, bounded in time and
// without the search for a moved target (LinkResolveFlags).
ShortcutReading ResolveShortcut(const std::string& linkPath);

// The file-system path the link names as stored, without resolving it; empty
// when it names none or cannot be loaded.
std::string ShortcutTarget(const std::string& linkPath);

// What WoW64 changes for a 32-bit process on 64-bit Windows: a stored path
// with an environment variable (%ProgramFiles% expands to the x86 folder
// there), or a target in the system folder, which WoW64 redirects. storedTarget
// is the path as the link stores it, target as this process expands it.
bool ShellMayStartAnotherFile(const std::string& storedTarget, const std::string& target,
                              const std::string& systemFolder);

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
  // Read only: the flags "run as administrator" and an installer's
  // advertised shortcut (SLDF_RUNAS_USER, SLDF_HAS_DARWINID).
  bool runAsAdministrator = false;
  bool advertised = false;
};

// Writes the link file through the shell's link object (IShellLinkW, then
// IPersistFile::Save), with the texts converted from the ANSI code page. True
// when the link was handed to the shell for saving, whatever the save gave;
// false when the link object or its IPersistFile could not be had.
bool SaveShellLink(const ShellLink& link, const std::string& linkPath);
