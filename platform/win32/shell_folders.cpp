// The shell's special folders, and the program's own path.
#include <windows.h>
// The shell's headers need the declarations of windows.h first.
#include <shlobj.h>

#include <string>

#include "platform/shell.h"

std::string SpecialFolderPath(int folder) {
  PIDLIST_ABSOLUTE list = nullptr;
  if (FAILED(SHGetSpecialFolderLocation(nullptr, folder, &list))) return {};
  char path[2048] = {};
  const bool found = SHGetPathFromIDListA(list, path) && path[0];
  CoTaskMemFree(list);
  return found ? std::string(path) + "\\" : std::string();
}

std::string ModuleFilePath() {
  std::string path(MAX_PATH, '\0');
  for (;;) {
    const DWORD length = GetModuleFileNameA(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length < path.size()) return path.substr(0, length);
    path.resize(path.size() * 2);
  }
}
