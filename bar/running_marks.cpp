#include "bar/running_marks.h"

#include <algorithm>

#include "platform/shell.h"

std::string FilePart(const std::string& path) {
  size_t separator = path.find_last_of("\\/");
  return separator == std::string::npos ? path : path.substr(separator + 1);
}

std::string FileExtension(const std::string& path) {
  const std::string name = FilePart(path);
  const size_t dot = name.find_last_of('.');
  return dot == std::string::npos ? std::string() : name.substr(dot);
}

bool IsProgramRunning(const std::string& name, ProcessSnapshot& snapshot) {
  if (!snapshot.taken) {
    for (const std::string& executable : RunningProcessNames()) {
      snapshot.upperCaseNames.push_back(FilePart(UpperCaseAnsi(executable)));
    }
    snapshot.taken = true;
  }
  return std::ranges::find(snapshot.upperCaseNames, UpperCaseAnsi(name)) != snapshot.upperCaseNames.end();
}
