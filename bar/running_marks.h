// Whether a program of a given file name is running. One repaint asks for
// many names but takes at most one snapshot of the process list.
#pragma once

#include <string>
#include <vector>

struct ProcessSnapshot {
  bool taken = false;
  std::vector<std::string> upperCaseNames;  // file parts, upper-cased
};

// True when a process's executable file name equals name, ignoring case. The
// snapshot is taken on the first call that needs it.
bool IsProgramRunning(const std::string& name, ProcessSnapshot& snapshot);

// The file name whose process marks an entry of that path running: the
// path's file part, or for a shortcut its target's, read from the link.
std::string ProgramNameFor(const std::string& path);
