#include <windows.h>

#include "platform/environment.h"

std::string EnvironmentVariable(const std::string& name) {
  DWORD needed = GetEnvironmentVariableA(name.c_str(), nullptr, 0);
  if (needed == 0) return {};
  std::string value(needed, '\0');
  DWORD length = GetEnvironmentVariableA(name.c_str(), value.data(), needed);
  value.resize(length < needed ? length : 0);
  return value;
}

bool CreateFolder(const std::string& folder) { return CreateDirectoryA(folder.c_str(), nullptr) != 0; }
