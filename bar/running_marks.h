// Whether a program of a given file name is running. One repaint asks for
// many names but takes at most one snapshot of the process list.
#pragma once

#include <string>
#include <vector>

struct ProcessSnapshot {
  bool taken = false;
  std::vector<std::string> upperCaseNames;  // file parts, upper-cased
};

// The text after the last backslash or slash; all of it when it has none.
std::string FilePart(const std::string& path);
// The file part's last "." and what follows; empty when it has no ".".
std::string FileExtension(const std::string& path);

// True when a process's executable file name equals name, ignoring case. The
// snapshot is taken on the first call that needs it.
bool IsProgramRunning(const std::string& name, ProcessSnapshot& snapshot);
