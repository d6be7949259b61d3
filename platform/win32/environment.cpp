#include <windows.h>

#include "platform/environment.h"
#include "platform/win32/windows_names.h"

// A value that names a folder the program cannot hold counts as absent.
std::string EnvironmentVariable(const std::string& name) {
  const std::wstring wideName = WideText(name);
  const DWORD needed = GetEnvironmentVariableW(wideName.c_str(), nullptr, 0);
  if (needed == 0) return {};
  std::wstring value(needed, L'\0');
  const DWORD length = GetEnvironmentVariableW(wideName.c_str(), value.data(), needed);
  value.resize(length < needed ? length : 0);
  return NameFromWindows(value).value_or(std::string());
}

bool CreateFolder(const std::string& folder) { return CreateDirectoryA(folder.c_str(), nullptr) != 0; }
