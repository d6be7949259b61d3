/*
 * IsProgramRunning fills the snapshot once with the upper-cased file parts of the running
 * processes, then looks each asked name up there; ProgramNameFor gives the name to ask for.
 */
#include "bar/running_marks.h"

#include <algorithm>

#include "platform/path_parts.h"
#include "platform/shell.h"
#include "platform/shell_link.h"

bool IsProgramRunning(const std::string& name, ProcessSnapshot& snapshot) {
  if (!snapshot.taken) {
    for (const std::string& executable : RunningProcessNames()) {
      snapshot.upperCaseNames.push_back(FilePart(UpperCaseAnsi(executable)));
    }
    snapshot.taken = true;
  }
  // Both sides are upper-cased, so "notepad.exe" matches a process "NOTEPAD.EXE".
  return std::ranges::find(snapshot.upperCaseNames, UpperCaseAnsi(name)) != snapshot.upperCaseNames.end();
}

std::string ProgramNameFor(const std::string& path) {
  return FilePart(IsShortcutName(path) ? ShortcutTarget(path) : path);
}
