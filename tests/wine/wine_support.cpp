/*
 * Gives the wine tests a fresh scratch folder per case under a state folder, reached through the
 * Z: drive, and converts paths between that drive and Unix. MakeCaseFolder empties any earlier
 * folder of the same name by walking it with the wide find API. Other helpers check existence,
 * read a file's head while sharing every access, and run a step with WoW64 redirection off.
 */
#include "wine_support.h"

#include <windows.h>

#include <cstdlib>
#include <string>

namespace {

std::string StateFolder() {
  // An unset variable falls back to /tmp; VORLIX_WINE_STATE=/srv/s gives Z:\srv\s\cases.
  const char* state = std::getenv("VORLIX_WINE_STATE");
  return state ? state : "/tmp";
}

// Wide, so that names the ANSI code page cannot hold go as well.
void RemoveTree(const std::wstring& path) {
  WIN32_FIND_DATAW entry;
  HANDLE find = FindFirstFileW((path + L"\\*").c_str(), &entry);
  if (find != INVALID_HANDLE_VALUE) {
    do {
      const std::wstring name = entry.cFileName;
      if (name == L"." || name == L"..") continue;
      const std::wstring child = path + L"\\" + name;
      // Clearing attributes first lets read-only entries be deleted.
      SetFileAttributesW(child.c_str(), FILE_ATTRIBUTE_NORMAL);
      if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        RemoveTree(child);
      } else {
        DeleteFileW(child.c_str());
      }
    } while (FindNextFileW(find, &entry));
    FindClose(find);
  }
  // Runs even when the find fails; the result is ignored.
  RemoveDirectoryW(path.c_str());
}

}  // namespace

std::string MakeCaseFolder(const std::string& name) {
  std::string root = "Z:" + StateFolder() + "/cases";
  for (char& c : root) {
    if (c == '/') c = '\\';
  }
  // The result is ignored, so an existing root is fine; its parents are not created.
  CreateDirectoryA(root.c_str(), nullptr);
  std::string folder = root + "\\" + name;
  // Removing and recreating leaves the case folder empty even after an earlier run.
  RemoveTree(WideText(folder));
  CreateDirectoryA(folder.c_str(), nullptr);
  return folder;
}

bool FileExists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

std::string Narrow(const std::wstring& text) {
  const int size = static_cast<int>(text.size());
  // The first call, without a buffer, returns the byte count the second call fills.
  std::string narrow(static_cast<size_t>(WideCharToMultiByte(CP_ACP, 0, text.data(), size, nullptr, 0, nullptr, nullptr)),
                     '\0');
  WideCharToMultiByte(CP_ACP, 0, text.data(), size, narrow.data(), static_cast<int>(narrow.size()), nullptr, nullptr);
  return narrow;
}

std::string UnixPath(const std::string& windowsPath) {
  // Drops the two-character drive prefix: Z:\tmp\a becomes /tmp/a.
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
  // When disabling fails, the step still runs and nothing is reverted.
  if (off) Wow64RevertWow64FsRedirection(redirection);
}

std::string SharedFileBytes(const std::string& path) {
  const HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                  nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return "(cannot open)";
  std::string bytes(1 << 16, '\0');
  DWORD read = 0;
  ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr);
  CloseHandle(file);
  // Keeps only the bytes read; a failed read leaves read at 0 and gives an empty string.
  bytes.resize(read);
  return bytes;
}
