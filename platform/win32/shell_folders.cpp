// The shell's special folders, and the program's own path.
#include <windows.h>
// The shell's headers need the declarations of windows.h first.
#include <shlobj.h>

#include <string>

#include "platform/shell.h"
#include "platform/win32/windows_names.h"

// A folder the program cannot name counts as none.
std::string SpecialFolderPath(int folder) {
  PIDLIST_ABSOLUTE list = nullptr;
  if (FAILED(SHGetSpecialFolderLocation(nullptr, folder, &list))) return {};
  wchar_t path[2048] = {};
  const bool found = SHGetPathFromIDListW(list, path) && path[0];
  CoTaskMemFree(list);
  const std::optional<std::string> held = found ? NameFromWindows(path) : std::nullopt;
  return held ? *held + "\\" : std::string();
}

std::string ModuleFilePath() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length < path.size()) return NameFromWindows(path.substr(0, length)).value_or(std::string());
    path.resize(path.size() * 2);
  }
}
