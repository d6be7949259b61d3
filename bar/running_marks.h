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
