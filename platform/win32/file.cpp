// The file layer over the Windows API: the settings file is held with the
// sharing modes its reader asks for, read in one piece and rewritten in place.
#include <windows.h>

#include <new>

#include "platform/file.h"

namespace {

HANDLE HandleOf(FileHandle file) { return reinterpret_cast<HANDLE>(file.value); }

FileHandle FromHandle(HANDLE handle) {
  if (handle == INVALID_HANDLE_VALUE) return {};
  return {reinterpret_cast<std::intptr_t>(handle)};
}

// Windows refuses to write a file with the read-only attribute by itself;
// Wine running as root does not, so the rule is also kept here.
bool HasReadOnlyAttribute(const std::string& path) {
  const DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY);
}

}  // namespace

FileHandle OpenExistingFile(const std::string& path, FileAccess access, FileSharing sharing) {
  if (access == FileAccess::ReadWrite && HasReadOnlyAttribute(path)) return {};
  const DWORD desired = access == FileAccess::ReadWrite ? GENERIC_READ | GENERIC_WRITE : GENERIC_READ;
  const DWORD share = sharing == FileSharing::OthersRead ? FILE_SHARE_READ : FILE_SHARE_READ | FILE_SHARE_WRITE;
  return FromHandle(CreateFileA(path.c_str(), desired, share, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
}

FileHandle CreateEmptyFile(const std::string& path) {
  if (HasReadOnlyAttribute(path)) return {};
  return FromHandle(CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
}

bool ReadWholeFile(FileHandle file, std::string& content) {
  const HANDLE handle = HandleOf(file);
  LARGE_INTEGER size;
  if (!GetFileSizeEx(handle, &size) || size.QuadPart > MAXDWORD) return false;
  if (SetFilePointer(handle, 0, nullptr, FILE_BEGIN) == INVALID_SET_FILE_POINTER) return false;
  try {
    content.resize(static_cast<std::size_t>(size.QuadPart));
  } catch (const std::bad_alloc&) {
    return false;
  }
  DWORD read = 0;
  if (!content.empty() && !ReadFile(handle, content.data(), static_cast<DWORD>(content.size()), &read, nullptr)) {
    return false;
  }
  content.resize(read);
  return true;
}

bool RewriteFile(FileHandle file, const std::string& content) {
  const HANDLE handle = HandleOf(file);
  if (content.size() > MAXDWORD) return false;
  if (SetFilePointer(handle, 0, nullptr, FILE_BEGIN) == INVALID_SET_FILE_POINTER) return false;
  DWORD written = 0;
  if (!content.empty() &&
      (!WriteFile(handle, content.data(), static_cast<DWORD>(content.size()), &written, nullptr) ||
       written != content.size())) {
    return false;
  }
  return SetEndOfFile(handle) != FALSE;
}

void CloseFile(FileHandle file) { CloseHandle(HandleOf(file)); }
