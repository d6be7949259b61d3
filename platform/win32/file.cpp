// The file layer over the Windows API: the settings file is held with the
// sharing modes its reader asks for and read in one piece; a save writes a
// new file beside it and puts that in its place.
#include <windows.h>

#include <new>

#include "platform/file.h"
#include "platform/win32/wine.h"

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

bool AppendToFile(FileHandle file, std::string_view bytes) {
  if (bytes.size() > MAXDWORD) return false;
  DWORD written = 0;
  return bytes.empty() || (WriteFile(HandleOf(file), bytes.data(), static_cast<DWORD>(bytes.size()), &written,
                                     nullptr) &&
                           written == bytes.size());
}

bool FlushFile(FileHandle file) { return FlushFileBuffers(HandleOf(file)) != FALSE; }

namespace {

// How long a replace waits for a file that another program (an indexer, a
// virus scanner) holds for a moment.
constexpr DWORD ReplaceWaitMilliseconds = 1000;
constexpr DWORD ReplaceRetryMilliseconds = 25;

bool FileExists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// Errors of a file that someone else holds open, or that is being deleted
// (Wine's rename over a file that is open gives ERROR_ACCESS_DENIED).
bool IsBusy(DWORD error) {
  return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION || error == ERROR_ACCESS_DENIED ||
         error == ERROR_UNABLE_TO_REMOVE_REPLACED;
}

// One try. Wine's ReplaceFile deletes the old file before it moves the new
// one in, so a process ended between the two would leave no file; its rename
// over an existing file is one step, and like the replace on Windows it
// refuses a file that is open.
bool ReplaceOnce(const std::string& path, const std::string& replacement) {
  if (!FileExists(path)) return MoveFileExA(replacement.c_str(), path.c_str(), MOVEFILE_WRITE_THROUGH) != FALSE;
  if (RunsUnderWine()) {
    return MoveFileExA(replacement.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != FALSE;
  }
  return ReplaceFileA(path.c_str(), replacement.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr,
                      nullptr) != FALSE;
}

}  // namespace

bool ReplaceFileWith(const std::string& path, const std::string& replacement) {
  const DWORD start = GetTickCount();
  for (;;) {
    if (HasReadOnlyAttribute(path)) return false;
    if (ReplaceOnce(path, replacement)) return true;
    const DWORD error = GetLastError();
    // Without a backup name, a replace that could not move the new file in
    // has removed the old one: the next try renames the new one into place,
    // whatever the time, since it is now the only copy.
    if (error == ERROR_UNABLE_TO_MOVE_REPLACEMENT && !FileExists(path)) continue;
    if (!IsBusy(error) || GetTickCount() - start >= ReplaceWaitMilliseconds) return false;
    Sleep(ReplaceRetryMilliseconds);
  }
}

void CloseFile(FileHandle file) { CloseHandle(HandleOf(file)); }

bool DeleteFileAt(const std::string& path) { return DeleteFileA(path.c_str()) != 0; }
