#include "wine_support.h"

#include <windows.h>

#include <cstdlib>
#include <string>

namespace {

std::string StateFolder() {
  const char* state = std::getenv("VORLIX_WINE_STATE");
  return state ? state : "/tmp";
}

void RemoveTree(const std::string& path) {
  WIN32_FIND_DATAA entry;
  HANDLE find = FindFirstFileA((path + "\\*").c_str(), &entry);
  if (find != INVALID_HANDLE_VALUE) {
    do {
      std::string name = entry.cFileName;
      if (name == "." || name == "..") continue;
      std::string child = path + "\\" + name;
      SetFileAttributesA(child.c_str(), FILE_ATTRIBUTE_NORMAL);
      if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        RemoveTree(child);
      } else {
        DeleteFileA(child.c_str());
      }
    } while (FindNextFileA(find, &entry));
    FindClose(find);
  }
  RemoveDirectoryA(path.c_str());
}

}  // namespace

std::string MakeCaseFolder(const std::string& name) {
  std::string root = "Z:" + StateFolder() + "/cases";
  for (char& c : root) {
    if (c == '/') c = '\\';
  }
  CreateDirectoryA(root.c_str(), nullptr);
  std::string folder = root + "\\" + name;
  RemoveTree(folder);
  CreateDirectoryA(folder.c_str(), nullptr);
  return folder;
}

std::string UnixPath(const std::string& windowsPath) {
  std::string path = windowsPath.substr(2);
  for (char& c : path) {
    if (c == '\\') c = '/';
  }
  return path;
}

std::string WindowsPath(const std::string& unixPath) {
  std::string path = "Z:" + unixPath;
  for (char& c : path) {
    if (c == '/') c = '\\';
  }
  return path;
}

void WithoutRedirection(const std::function<void()>& step) {
  PVOID redirection = nullptr;
  const bool off = Wow64DisableWow64FsRedirection(&redirection);
  step();
  if (off) Wow64RevertWow64FsRedirection(redirection);
}
